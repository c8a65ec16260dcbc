// The record flights' file: $XDG_CONFIG_HOME/TAV-VESK-record-flights.txt,
// beside the settings store's TAV.ini and apart from it.
#pragma once

#include <QString>

#include "records/record_flights.h"

namespace vesk {

class QtRecordFlightsFile : public RecordFlightsFile {
public:
    QtRecordFlightsFile();  // the per-user place; none without a config directory
    explicit QtRecordFlightsFile(QString path) : path_(std::move(path)) {}

    std::optional<std::string> Load(std::size_t maxBytes) override;  // after removing stale temporaries
    bool Save(const std::string& text) override;  // through a temporary file and a rename
    std::u16string Where() const override { return path_.toStdU16String(); }

    const QString& Path() const { return path_; }

private:
    QString path_;
};

}  // namespace vesk
