// The per-user settings store over QSettings INI files.
#include "platform/qt_settings_store.h"

#include "records/records_section.h"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <optional>

#include "platform/code_units.h"
#include "platform/file_replacement.h"
#include "platform/ini_text.h"
#include "platform/regular_file.h"
#include "platform/user_directories.h"

namespace vesk {
namespace {

QString Path(const std::u16string& section, const std::u16string& key) {
    const QString name = FromCodeUnits(key);
    if (section.empty()) return name;
    return FromCodeUnits(section) + u'/' + name;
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

// The game's own records file is under 200 bytes. A larger file is not one
// it wrote: parsing a million keys would cost seconds and hundreds of MiB
// before the window shows. Saves are not held to it: a foreign file that a
// save takes over the limit is kept aside, whole, at the next start.
constexpr qint64 kMaxFileBytes = static_cast<qint64>(kMaxRecordsFileBytes);

// Why what was read is not text QSettings would read as written; None when
// it is, or when nothing is there. Read before QSettings sees the path, so
// that it never opens anything but a regular file within the limit.
StoreTrouble TroubleWith(const FileRead& read) {
    switch (read.outcome) {
        case FileRead::Outcome::Absent: return StoreTrouble::None;
        case FileRead::Outcome::NotRegular: return StoreTrouble::NotAFile;
        case FileRead::Outcome::NoPermission: return StoreTrouble::NoReadPermission;
        case FileRead::Outcome::Failed: return StoreTrouble::ReadFailed;
        case FileRead::Outcome::TooLarge: return StoreTrouble::TooLarge;
        case FileRead::Outcome::Read: break;
    }
    if (read.bytes.contains('\0')) return StoreTrouble::NotText;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(read.bytes);  // decoding happens on conversion
    return utf8.hasError() ? StoreTrouble::NotText : StoreTrouble::None;
}

// Why a replacement failed.
StoreTrouble TroubleWith(const Replacement& replacement) {
    switch (replacement.failure) {
        case Replacement::Failure::None: return StoreTrouble::None;
        case Replacement::Failure::Refused: return StoreTrouble::ForeignLink;
        case Replacement::Failure::Check: return StoreTrouble::ReadBackDiffers;
        case Replacement::Failure::KeepAside: return StoreTrouble::KeepAsideFailed;
        case Replacement::Failure::System: break;
    }
    switch (replacement.error) {
        case ENOSPC:
        case EDQUOT: return StoreTrouble::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return StoreTrouble::NoWritePermission;
        default: return StoreTrouble::WriteFailed;
    }
}

// A link and where it points.
std::u16string Where(const LinkEnd& link) { return (link.path + QStringLiteral(" → ") + link.target).toStdU16String(); }

}  // namespace

// What is at a path, to tell whether someone else wrote there: the bytes of
// a file that could be read, the identity of anything else.
struct QtSettingsStore::Seen {
    FileRead::Outcome outcome = FileRead::Outcome::Absent;
    QByteArray bytes;
    std::array<qint64, 5> identity{};  // device, inode, size, change time

    static Seen Of(const QString& path, FileRead read) {
        Seen seen;
        seen.outcome = read.outcome;
        struct stat info {};
        if (read.outcome == FileRead::Outcome::Read) {
            seen.bytes = std::move(read.bytes);
        } else if (read.outcome != FileRead::Outcome::Absent && ::stat(QFile::encodeName(path).constData(), &info) == 0) {
            seen.identity = {static_cast<qint64>(info.st_dev), static_cast<qint64>(info.st_ino),
                             static_cast<qint64>(info.st_size), info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
        }
        return seen;
    }
    static Seen Of(const QString& path) { return Of(path, ReadRegularFile(path, kMaxFileBytes)); }
    bool operator==(const Seen&) const = default;
};

namespace {

QMap<QString, QVariant> ReadAll(QSettings& settings) {
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

// Whether the file holds exactly `expected`, read by a QSettings of its own
// (the file's name is new, so no cached copy can answer instead).
bool Holds(const QString& fileName, const QMap<QString, QVariant>& expected) {
    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return false;
    const QMap<QString, QVariant> found = ReadAll(settings);
    if (found.size() != expected.size()) return false;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto there = found.constFind(it.key());
        if (there == found.cend() || there->typeId() != it->typeId() || *there != *it) return false;
    }
    return true;
}

// Whether `values`, read from `bytes`, come back the same from the text a
// save writes. Otherwise every save would fail its check for good: such a
// file is better kept aside. The game's own file is that text already;
// anything else is tried in a scratch file.
bool WritesBack(const QByteArray& bytes, const QMap<QString, QVariant>& values) {
    // QSettings lists a key with a leading, trailing or doubled slash, but
    // finds no value under it: what the file holds there cannot be had.
    for (const QString& key : values.keys()) {
        if (key.startsWith(u'/') || key.endsWith(u'/') || key.contains(QStringLiteral("//"))) return false;
    }
    const QByteArray text = IniText(values);
    if (text == bytes || values.isEmpty()) return true;
    QTemporaryFile scratch;
    // Where no scratch file can be made, the save's own check still guards.
    if (!scratch.open() || scratch.write(text) != text.size() || !scratch.flush()) return true;
    return Holds(scratch.fileName(), values);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(UserConfigDirectory()) {}
QtSettingsStore::QtSettingsStore(QString directory) : directory_(std::move(directory)) {}
QtSettingsStore::~QtSettingsStore() = default;

QtSettingsStore::File& QtSettingsStore::Open(const std::u16string& application) {
    const auto found = files_.find(application);
    if (found != files_.end()) return found->second;
    File& file = files_[application];
    if (directory_.isEmpty()) {
        file.unusable = {StoreTrouble::NoHome, u"$HOME"};
        return file;
    }
    file.path = directory_ + u'/' + FromCodeUnits(application) + QStringLiteral(".ini");
    const LinkEnd end = FollowLinks(file.path);
    if (end.outcome == LinkEnd::Outcome::ForeignLink) {
        file.unusable = {StoreTrouble::ForeignLink, Where(end)};
        return file;
    }
    RemoveStaleTemporaries(file.path);
    FileRead read = ReadRegularFile(file.path, kMaxFileBytes);
    StoreTrouble trouble = end.outcome == LinkEnd::Outcome::Unfollowable ? StoreTrouble::LinksLeadNowhere
                                                                          : TroubleWith(read);
    if (trouble == StoreTrouble::None && read.outcome == FileRead::Outcome::Read) {
        QSettings settings(file.path, QSettings::IniFormat);
        file.stored = ReadAll(settings);
        if (!WritesBack(read.bytes, file.stored)) trouble = StoreTrouble::NotWritableBack;
    }
    if (trouble != StoreTrouble::None) {
        file.unreadable = {trouble, file.path.toStdU16String()};
        file.stored.clear();
    }
    file.seen = std::make_shared<Seen>(Seen::Of(file.path, std::move(read)));
    return file;
}

std::u16string QtSettingsStore::Read(const std::u16string& application, const std::u16string& section,
                                     const std::u16string& key, const std::u16string& fallback) {
    const File& file = Open(application);
    const QString path = Path(section, key);
    if (const auto written = file.written.constFind(path); written != file.written.cend()) {
        return written->toStdU16String();
    }
    const auto stored = file.stored.constFind(path);
    if (stored == file.stored.cend()) return fallback;
    return AsText(*stored).toStdU16String();
}

void QtSettingsStore::Write(const std::u16string& application, const std::u16string& section,
                            const std::u16string& key, const std::u16string& value) {
    File& file = Open(application);
    file.written.insert(Path(section, key), FromCodeUnits(value));
    file.changed = true;
}

bool QtSettingsStore::Commit() {
    keptAside_.clear();
    problem_ = {};
    bool all = true;
    for (auto& [application, file] : files_) {
        if (!file.changed) continue;
        if (file.unusable.trouble != StoreTrouble::None) {
            all = false;
            problem_ = file.unusable;
            continue;
        }
        QMap<QString, QVariant> content = file.stored;
        for (auto it = file.written.cbegin(); it != file.written.cend(); ++it) content.insert(it.key(), it.value());
        const QByteArray text = IniText(content);
        // Last thing before the rename: whatever is there now is what was
        // read. Another copy of the game that saved meanwhile (two can run
        // where there is no private place for the lock) keeps its table; a
        // file deleted meanwhile holds nothing to lose.
        bool changed = false;
        const bool keepOld = file.unreadable.trouble != StoreTrouble::None;
        const Replacement done = ReplaceFile(file.path, text, keepOld, [&](const QString& written) {
            const Seen now = Seen::Of(file.path);
            changed = now.outcome != FileRead::Outcome::Absent && now != *file.seen;
            return !changed && Holds(written, content);
        });
        if (!done.done) {
            all = false;
            problem_ = {changed ? StoreTrouble::ChangedSinceRead : TroubleWith(done), file.path.toStdU16String()};
            // Someone else's link put in place since the game read the file.
            if (done.failure == Replacement::Failure::Refused) problem_.where = Where(done.refused);
            continue;
        }
        if (!done.keptAside.isEmpty()) keptAside_ = done.keptAside;
        file.unreadable = {};
        file.stored = content;
        file.changed = false;
        file.seen = std::make_shared<Seen>(Seen::Of(file.path, {FileRead::Outcome::Read, text}));
    }
    return all;
}

StoreProblem QtSettingsStore::CommitProblem() { return problem_; }

StoreProblem QtSettingsStore::Unreadable(const std::u16string& application) { return Open(application).unreadable; }

StoreProblem QtSettingsStore::Unusable(const std::u16string& application) { return Open(application).unusable; }

std::u16string QtSettingsStore::KeptAside() { return keptAside_.toStdU16String(); }

}  // namespace vesk
