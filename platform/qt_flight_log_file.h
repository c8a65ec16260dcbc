// The flight log's file: $XDG_CONFIG_HOME/TAV-VESK-flight-log.txt, beside
// the record flights and apart from the records' TAV.ini.
#pragma once

#include <QString>

#include "records/flight_log.h"

namespace vesk {

class QtFlightLogFile : public FlightLogFile {
public:
    QtFlightLogFile();  // the per-user place
    explicit QtFlightLogFile(QString path) : path_(std::move(path)) {}

    std::optional<std::string> Load(std::size_t maxBytes) override;
    bool Save(const std::string& text) override;  // through the checked replacement

    const QString& Path() const { return path_; }

private:
    QString path_;
};

}  // namespace vesk
