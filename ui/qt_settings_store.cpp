// The per-user settings store over QSettings INI files.
#include "ui/qt_settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace vesk {
namespace {

QString Path(const std::u16string& section, const std::u16string& key) {
    const QString name = QString::fromStdU16String(key);
    if (section.empty()) return name;
    return QString::fromStdU16String(section) + u'/' + name;
}

QString AsText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::QStringList:
            // An unquoted comma splits a value into a list on reading.
            return value.toStringList().join(u',');
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray());
        default:
            return value.canConvert<QString>() ? value.toString() : QString();
    }
}

// Whether the file on disk now holds every value in `written`, parsed afresh
// from a copy: QSettings shares parsed files within the process, and its
// cache still holds the values whose write failed.
bool FileHolds(const QString& fileName, const QHash<QString, QString>& written) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    if (!dir.isValid() || !QFile::copy(fileName, copy)) return false;
    const QSettings settings(copy, QSettings::IniFormat);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (!settings.contains(it.key()) || AsText(settings.value(it.key())) != it.value()) return false;
    }
    return true;
}

}  // namespace

QtSettingsStore::QtSettingsStore() = default;
QtSettingsStore::~QtSettingsStore() = default;

QtSettingsStore::File& QtSettingsStore::Open(const std::u16string& application) {
    File& file = files_[application];
    if (!file.settings) {
        // Organisation only, no application part: the file is <config>/<name>.ini.
        file.settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                    QString::fromStdU16String(application));
    }
    return file;
}

std::u16string QtSettingsStore::Read(const std::u16string& application, const std::u16string& section,
                                     const std::u16string& key, const std::u16string& fallback) {
    QSettings& settings = *Open(application).settings;
    const QString path = Path(section, key);
    if (!settings.contains(path)) return fallback;
    return AsText(settings.value(path)).toStdU16String();
}

void QtSettingsStore::Write(const std::u16string& application, const std::u16string& section,
                            const std::u16string& key, const std::u16string& value) {
    File& file = Open(application);
    const QString path = Path(section, key);
    const QString text = QString::fromStdU16String(value);
    file.settings->setValue(path, text);
    file.written.insert(path, text);
}

bool QtSettingsStore::Commit() {
    bool all = true;
    for (auto& [application, file] : files_) {
        if (file.written.isEmpty()) continue;
        QSettings& settings = *file.settings;
        settings.sync();
        bool ok = false;
        switch (settings.status()) {
            case QSettings::NoError:
                ok = true;
                break;
            case QSettings::AccessError:
                break;
            case QSettings::FormatError:
                // The first error sticks: damage found while reading the old
                // file hides whether the new one was written, so look.
                ok = FileHolds(settings.fileName(), file.written);
                break;
        }
        if (ok) file.written.clear();
        all = all && ok;
    }
    return all;
}

}  // namespace vesk
