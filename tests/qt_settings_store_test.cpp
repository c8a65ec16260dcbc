// The settings store keeps text exactly, survives damaged files and reports
// a write that did not reach the disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ini_text.h"
#include "platform/qt_settings_store.h"

namespace {

using vesk::QtSettingsStore;
using vesk::StoreTrouble;

std::u16string Digits(qsizetype n) { return QString::number(n).toStdU16String(); }

QString ConfigDir() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reads `application` as a fresh store does, from a copy of its file under a
// new name: the store's own process-wide cache cannot answer for the disk.
std::u16string ReadFromDisk(const std::u16string& application, const std::u16string& key) {
    static int copies = 0;
    const std::u16string copy = application + u"-copy" + Digits(++copies);
    const QDir dir(ConfigDir());
    EXPECT_TRUE(QFile::copy(dir.filePath(QString::fromStdU16String(application) + QStringLiteral(".ini")),
                            dir.filePath(QString::fromStdU16String(copy) + QStringLiteral(".ini"))));
    return QtSettingsStore().Read(copy, u"VESK", key, u"<absent>");
}

TEST(QtSettingsStore, TextComesBackExactlyFromTheFileNamedAfterTheApplication) {
    const std::vector<std::u16string> values = {
        u"  lead", u"in ner", u"trail  ", u" a  b ", u"ミナミ", u"　全角　", u"山田 太郎 ", u"a,b", u"a, b",
        u"", u"\"q\"", u"x=y", u";#", u"back\\slash", u"@Rect(1 2 3 4)", u"line\r\nbreak", u"-17",
        // Half characters: cut off at the end, alone inside, a low half first.
        u"abcdef\xD83D", u"a\xD800" u"1b", u"\xDE00\xD83D", u"ab😀𠮷", u"nul\0" u"7"};
    QtSettingsStore store;
    for (size_t i = 0; i < values.size(); ++i) store.Write(u"TAV", u"VESK", u"K" + Digits(i), values[i]);
    ASSERT_TRUE(store.Commit());
    EXPECT_TRUE(QFile::exists(QDir(ConfigDir()).filePath(QStringLiteral("TAV.ini"))));

    for (size_t i = 0; i < values.size(); ++i) {
        const std::u16string key = u"K" + Digits(i);
        SCOPED_TRACE(QString::fromStdU16String(values[i]).toStdString());
        EXPECT_EQ(store.Read(u"TAV", u"VESK", key, u"<absent>"), values[i]);
        EXPECT_EQ(ReadFromDisk(u"TAV", key), values[i]);
    }
}

// Every code unit in each place a name of seven can put it: first and last,
// twice in a row, before a hex digit an escape could swallow, beside either
// half of a pair, beside U+FEFF, inside blanks and commas that need quoting,
// beside a typed \x0. Each name goes to disk through the store and comes
// back through a fresh one.
TEST(QtSettingsStore, EveryCodeUnitAnywhereInANameComesBackAsWritten) {
    std::vector<std::u16string> names;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const auto c = static_cast<char16_t>(unit);
        names.push_back({c, u'7', c, 0xD83D, c, c, 0xFEFF});
        names.push_back({0xFEFF, c, 0xDE00, u' ', u'a', u',', c});
        names.push_back({u' ', c, u'\\', u'x', u'0', c, u' '});
    }
    const auto key = [](std::size_t i) { return u"N" + Digits(static_cast<qsizetype>(i)); };
    // As many names to a file as stay well under what a records file may hold.
    constexpr qsizetype kBytesPerFile = 60000;
    for (std::size_t first = 0, end = 0; first < names.size(); first = end) {
        const std::u16string app = u"Names" + Digits(static_cast<qsizetype>(first));
        QtSettingsStore store;
        for (qsizetype bytes = 0; end < names.size(); ++end) {
            const QString path = QStringLiteral("VESK/") + QString::fromStdU16String(key(end));
            bytes += vesk::IniText({{path, QString(reinterpret_cast<const QChar*>(names[end].data()), 7)}}).size();
            if (bytes > kBytesPerFile) break;
            store.Write(app, u"VESK", key(end), names[end]);
        }
        ASSERT_TRUE(store.Commit()) << "names from " << first;

        const std::u16string copy = app + u"-fresh";
        const QDir dir(ConfigDir());
        ASSERT_TRUE(QFile::copy(dir.filePath(QString::fromStdU16String(app) + QStringLiteral(".ini")),
                                dir.filePath(QString::fromStdU16String(copy) + QStringLiteral(".ini"))));
        QtSettingsStore fresh;
        for (std::size_t i = first; i < end; ++i) {
            ASSERT_EQ(fresh.Read(copy, u"VESK", key(i), u"<absent>"), names[i])
                << "name " << i << ", around U+" << std::hex << static_cast<unsigned>(i / 3);
        }
    }
}

TEST(QtSettingsStore, AbsentKeyGivesTheFallbackAndKeysAreCaseSensitive) {
    QtSettingsStore store;
    EXPECT_EQ(store.Read(u"Fresh", u"VESK", u"HSLN", u"******"), u"******");
    store.Write(u"Fresh", u"VESK", u"HSL", u"85");
    store.Write(u"Fresh", u"VESK", u"HSLN", u"");
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(ReadFromDisk(u"Fresh", u"HSL"), u"85");
    EXPECT_EQ(ReadFromDisk(u"Fresh", u"hsl"), u"<absent>");
    EXPECT_EQ(ReadFromDisk(u"Fresh", u"HSLN"), u"");  // present though empty: not the fallback
    EXPECT_EQ(QtSettingsStore().Read(u"Fresh", u"vesk", u"HSL", u"0"), u"0");
}

// `start`, then as many x as make `size` bytes with the final line break.
QByteArray Padded(const QByteArray& start, qsizetype size) {
    return start + QByteArray(size - start.size() - 1, 'x') + '\n';
}

TEST(QtSettingsStore, DamagedFilesAreReadAsTextOrKeptAsideAndRepairedByTheNextSave) {
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) junk.append(char((i * 7919 + i / 13) & 0xFF));
    const QByteArray bigName(1 << 20, 'x');
    struct Case {
        const char* what;
        QByteArray file;
        std::u16string hsl;   // what HSL reads as; "<absent>" when the damage lost it
        std::u16string hsln;
        StoreTrouble unreadable = StoreTrouble::None;  // why it is kept aside, not written over
    };
    const std::vector<Case> cases = {
        {"binary junk", junk, u"<absent>", u"<absent>", StoreTrouble::NotText},
        {"junk after good entries", "[VESK]\nHSL=85\nHSLN=abc\n" + junk, u"<absent>", u"<absent>", StoreTrouble::NotText},
        {"UTF-16", QByteArray("\xFF\xFE[\0V\0E\0S\0K\0]\0\n\0", 16), u"<absent>", u"<absent>", StoreTrouble::NotText},
        {"Shift_JIS", "[VESK]\nHSLN=\x83\x7E\x83\x69\x83\x7E\n", u"<absent>", u"<absent>", StoreTrouble::NotText},
        {"cut in the middle of a value", "[VESK]\nHSLN=ab\nHSL=8", u"8", u"ab"},
        {"cut in the section name", "[VES", u"<absent>", u"<absent>"},
        {"unterminated quote", "[VESK]\nHSL=85\nHSLN=\"abc\n", u"85", u"abc\n"},
        {"a name of a megabyte", "[VESK]\nHSLN=" + bigName + "\n", u"<absent>", u"<absent>", StoreTrouble::TooLarge},
        {"63 KiB, under the most a records file may have", Padded("[VESK]\nHSL=85\nPAD=", 63 * 1024), u"85",
         u"<absent>"},
        {"a byte over 64 KiB", Padded("[VESK]\nHSL=85\nPAD=", 64 * 1024 + 1), u"<absent>", u"<absent>",
         StoreTrouble::TooLarge},
        {"hand-edited list", "[VESK]\nHSL=8,5\nHSLN=a,b\n", u"8,5", u"a,b"},
        {"Qt's own type syntax", "[VESK]\nHSL=@ByteArray(85)\nHSLN=@Rect(1 2 3 4)\n", u"85", u""},
        {"a broken variant", "[VESK]\nHSL=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3junk)\nHSLN=@Invalid()\n", u"", u""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string app = u"Damaged" + Digits(++n);
        const QString file = QDir(ConfigDir()).filePath(QString::fromStdU16String(app) + QStringLiteral(".ini"));
        ASSERT_TRUE(WriteFile(file, c.file));
        QtSettingsStore store;
        EXPECT_EQ(store.Read(app, u"VESK", u"HSL", u"<absent>"), c.hsl);
        EXPECT_EQ(store.Read(app, u"VESK", u"HSLN", u"<absent>"), c.hsln);
        EXPECT_EQ(store.Unreadable(app).trouble, c.unreadable);
        EXPECT_EQ(store.Unreadable(app).where, c.unreadable != StoreTrouble::None ? file.toStdU16String() : u"");

        store.Write(app, u"VESK", u"HSL", u"42");
        store.Write(app, u"VESK", u"HSLN", u" new ");
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(ReadFromDisk(app, u"HSL"), u"42");
        EXPECT_EQ(ReadFromDisk(app, u"HSLN"), u" new ");
        const QString aside = QString::fromStdU16String(store.KeptAside());
        if (c.unreadable != StoreTrouble::None) {
            EXPECT_TRUE(aside.startsWith(file + QStringLiteral(".unreadable-"))) << aside.toStdString();
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.file) << "kept aside byte for byte";
        } else {
            EXPECT_TRUE(aside.isEmpty());
        }
    }
}

// A value as an older Qt stored it: @Variant( and the QDataStream bytes.
QByteArray StoredVariant(const QVariant& value) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << value;
    QByteArray text = "@Variant(";
    for (const char c : bytes) text += "\\x" + QByteArray::number(static_cast<uchar>(c), 16);
    return text + ')';
}

// Everything QSettings reads from `path`, read from a copy under a new name.
QMap<QString, QVariant> AllOf(const QString& path) {
    static int copies = 0;
    const QString copy = path + QStringLiteral(".copy") + QString::number(++copies);
    EXPECT_TRUE(QFile::copy(path, copy));
    QSettings settings(copy, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

// Files the game reads but did not write, beside its own section. Whatever
// is read is written back with the next save, as QSettings reads it, type
// and all; what cannot be is kept aside at start. Either way the save works:
// never one that fails at every exit.
TEST(QtSettingsStore, ForeignContentsAreWrittenBackOrKeptAsideAndTheSaveWorks) {
    struct Case {
        const char* what;
        QByteArray file;
        bool keptAside;
    };
    const std::vector<Case> cases = {
        {"a key with a leading slash", "[General]\n\\e=1\n", true},
        {"a key with a doubled slash", "S\\\\=2\n", true},
        {"a key with a doubled slash inside", "[X]\na\\\\b=3\n", true},
        {"a key with a trailing slash, which QSettings skips", "[X]\nb\\=4\n", false},
        {"an int from an older Qt", "[Old]\ni=" + StoredVariant(5) + "\n", false},
        {"a double", "[Old]\nd=" + StoredVariant(1.25) + "\n", false},
        {"a float", "[Old]\nf=" + StoredVariant(1.5f) + "\n", false},
        {"a bool", "[Old]\nb=" + StoredVariant(true) + "\n", false},
        {"a 64-bit number", "[Old]\nq=" + StoredVariant(qint64(1) << 40) + "\n", false},
        {"an unsigned number", "[Old]\nu=" + StoredVariant(4000000000u) + "\n", false},
        {"a double that is not a number, unequal even to itself", "[Old]\nn=" + StoredVariant(qQNaN()) + "\n", true},
        {"a list with a NUL element", "f=,\\0\n", false},
        {"a list with NUL inside and text after", "f=a\\0b,c\n", false},
        {"a list of @-forms", "f=a,@String(b)\n", false},
        {"a section named %GenEral", "[%GenEral]\nx=1\n", false},
        {"a section named %general", "[%general]\nx=1\n", false},
        {"a section named %GENERAL", "[%GENERAL]\nx=1\n", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string app = u"Foreign" + Digits(++n);
        const QString file = QDir(ConfigDir()).filePath(QString::fromStdU16String(app) + QStringLiteral(".ini"));
        const QByteArray original = c.file + "\n[VESK]\nHSL=50\n";
        ASSERT_TRUE(WriteFile(file, original));
        const QMap<QString, QVariant> before = AllOf(file);

        QtSettingsStore store;
        EXPECT_EQ(store.Read(app, u"VESK", u"HSL", u"<absent>"), c.keptAside ? u"<absent>" : u"50");
        EXPECT_EQ(store.Unreadable(app).trouble, c.keptAside ? StoreTrouble::NotWritableBack : StoreTrouble::None);
        EXPECT_EQ(store.Unreadable(app).where, c.keptAside ? file.toStdU16String() : u"");
        store.Write(app, u"VESK", u"HSL", u"42");
        ASSERT_TRUE(store.Commit());

        const QMap<QString, QVariant> after = AllOf(file);
        EXPECT_EQ(after.value(QStringLiteral("VESK/HSL")), QStringLiteral("42"));
        if (c.keptAside) {
            EXPECT_EQ(after.size(), 1);
            QFile kept(QString::fromStdU16String(store.KeptAside()));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), original);
        } else {
            QMap<QString, QVariant> expected = before;
            expected.insert(QStringLiteral("VESK/HSL"), QStringLiteral("42"));
            ASSERT_EQ(after.keys(), expected.keys());
            for (const QString& key : expected.keys()) {
                EXPECT_EQ(after[key].typeId(), expected[key].typeId()) << key.toStdString();
                EXPECT_EQ(after[key], expected[key]) << key.toStdString();
            }
        }
    }
}

TEST(QtSettingsStore, CommitFailsWhenTheFileCannotBeWritten) {
    // A path through a regular file cannot be created, even by root.
    QTemporaryDir tmp;
    ASSERT_TRUE(WriteFile(tmp.filePath(QStringLiteral("plain")), "not a directory"));
    {
        QtSettingsStore store(tmp.filePath(QStringLiteral("plain/config")));
        EXPECT_EQ(store.Read(u"TAV", u"VESK", u"HSL", u"0"), u"0");
        store.Write(u"TAV", u"VESK", u"HSL", u"85");
        EXPECT_FALSE(store.Commit());
    }
    // A damaged file hides a failed write from QSettings' status: here the
    // directory is replaced by a file between reading and saving.
    const QString dir = tmp.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/TAV.ini"), "[VES"));
    QtSettingsStore store(dir);
    EXPECT_EQ(store.Read(u"TAV", u"VESK", u"HSL", u"0"), u"0");
    store.Write(u"TAV", u"VESK", u"HSL", u"85");
    ASSERT_TRUE(QDir(dir).removeRecursively());
    ASSERT_TRUE(WriteFile(dir, "now a file"));
    EXPECT_FALSE(store.Commit());

    // The fault goes away: the retry is reported as the success it is.
    ASSERT_TRUE(QFile::remove(dir));
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(QSettings(dir + QStringLiteral("/TAV.ini"), QSettings::IniFormat).value(QStringLiteral("VESK/HSL")),
              QStringLiteral("85"));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A save into a config directory of the test's own, where the file is
// set up first as the case needs.
class SaveInPlace : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("config"));
    const QString file = dir + QStringLiteral("/TAV.ini");

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir)); }

    // Saves one new value; the store has read the file first, as the game does.
    bool Save(const std::u16string& hsl = u"85") {
        QtSettingsStore store(dir);
        store.Read(u"TAV", u"VESK", u"HSL", u"0");
        store.Write(u"TAV", u"VESK", u"HSL", hsl);
        const bool done = store.Commit();
        keptAside = QString::fromStdU16String(store.KeptAside());
        return done;
    }

    QString keptAside;
};

// The links are the player's: they stay, and the file at the end of them,
// however many there are and however they are named, receives the new
// table; nothing is left beside the records.
TEST_F(SaveInPlace, ARecordsFileThatIsALinkStaysALinkAndTheFileAtTheEndIsWritten) {
    const QString synced = tmp.filePath(QStringLiteral("synced"));
    const QString real = synced + QStringLiteral("/real.ini");
    const QString link2 = synced + QStringLiteral("/link2");
    const struct {
        const char* what;
        QStringList chain;  // TAV.ini's link, then each further link in synced/
        bool endThere;      // real.ini exists before the save
    } cases[] = {
        {"one link, by a relative name into another directory", {QStringLiteral("../synced/real.ini")}, true},
        {"two links: absolute, then relative", {link2, QStringLiteral("real.ini")}, true},
        {"two links to a file not there yet", {link2, QStringLiteral("./real.ini")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(synced).removeRecursively() && QDir().mkpath(synced));
        QFile::remove(file);
        if (c.endThere) {
            ASSERT_TRUE(WriteFile(real, "[VESK]\nHSL=50\n"));
        }
        ASSERT_TRUE(QFile::link(c.chain[0], file));
        if (c.chain.size() > 1) {
            ASSERT_TRUE(QFile::link(c.chain[1], link2));
        }

        ASSERT_TRUE(Save());
        EXPECT_TRUE(QFileInfo(file).isSymLink());
        if (c.chain.size() > 1) {
            EXPECT_TRUE(QFileInfo(link2).isSymLink());
        }
        EXPECT_EQ(QSettings(real, QSettings::IniFormat).value(QStringLiteral("VESK/HSL")), QStringLiteral("85"));
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("TAV.ini")});
    }
}

// Links in a loop lead nowhere: the file cannot be read, and the save keeps
// the link aside and puts a file in its place.
TEST_F(SaveInPlace, LinksInALoopAreKeptAsideAndAFileTakesTheirPlace) {
    ASSERT_TRUE(QFile::link(QStringLiteral("other"), file));
    ASSERT_TRUE(QFile::link(QStringLiteral("TAV.ini"), dir + QStringLiteral("/other")));
    EXPECT_EQ(QtSettingsStore(dir).Unreadable(u"TAV").trouble, vesk::StoreTrouble::LinksLeadNowhere);
    ASSERT_TRUE(Save());
    EXPECT_EQ(QFile::symLinkTarget(keptAside), dir + QStringLiteral("/other"));
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_TRUE(ReadFile(file).contains("HSL=85"));
}

TEST_F(SaveInPlace, TheReplacedFileKeepsTheOldPermissionBits) {
    for (const mode_t mode : {0600, 0640, 0660, 0604}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteFile(file, "[VESK]\nHSL=50\n"));
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        ASSERT_TRUE(Save());
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_TRUE(ReadFile(file).contains("HSL=85"));
    }
}

// A file that cannot be read is kept under a dated name; when that name is
// taken (another save in the same second), the next free one is used and
// nothing already there is written over.
TEST_F(SaveInPlace, AKeptAsideNameAlreadyTakenGoesToTheNextFreeOne) {
    const QByteArray unreadable("\xFF\xFE[\0V\0E\0S\0K\0]\0", 14);
    for (const QString& next : {QStringLiteral("-2"), QStringLiteral("-3")}) {
        SCOPED_TRACE(next.toStdString());
        ASSERT_TRUE(QDir(dir).removeRecursively() && QDir().mkpath(dir));
        ASSERT_TRUE(WriteFile(file, unreadable));
        // The names before `next` taken, for every second the save may fall in.
        QMap<QString, QByteArray> taken;
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = -1; second <= 3; ++second) {
            const QString stem = file + QStringLiteral(".unreadable-") +
                                 now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
            for (const QString& name : {stem, stem + QStringLiteral("-2")}) {
                if (name.endsWith(next)) break;
                taken.insert(name, "kept before: " + name.toUtf8());
                ASSERT_TRUE(WriteFile(name, taken[name]));
            }
        }

        ASSERT_TRUE(Save());
        EXPECT_TRUE(keptAside.endsWith(next)) << keptAside.toStdString();
        EXPECT_TRUE(taken.contains(keptAside.chopped(2))) << keptAside.toStdString();
        EXPECT_EQ(ReadFile(keptAside), unreadable);
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) EXPECT_EQ(ReadFile(it.key()), it.value());
        EXPECT_TRUE(ReadFile(file).contains("HSL=85"));
    }
}

TEST(QtSettingsStore, WritesTheFileByteForByteAsQSettingsWould) {
    QTemporaryDir tmp;
    const QString byQt = tmp.filePath(QStringLiteral("qt.ini"));
    QMap<QString, QVariant> values = {
        {QStringLiteral("VESK/HSL"), QStringLiteral("85")},
        {QStringLiteral("VESK/HSLN"), QStringLiteral(" 山田 太郎 ")},
        {QStringLiteral("VESK/HSMN"), QStringLiteral("a,b;c=d \"q\" \\ \t\x01" "9 \x7f ü 😀")},
        {QStringLiteral("VESK/HSHN"), QStringLiteral("@at")},
        {QStringLiteral("VESK/odd key ü/あ"), QStringLiteral("x")},
        {QStringLiteral("Other/list"), QStringList{QStringLiteral("a"), QStringLiteral(" b"), QStringLiteral("@c")}},
        {QStringLiteral("Other/empty list"), QStringList{}},
        {QStringLiteral("Other/bytes"), QByteArray("\x00\x01xy\xff", 5)},
        {QStringLiteral("Other/rect"), QRect(1, 2, 3, 4)},
        {QStringLiteral("Other/size"), QSize(5, 6)},
        {QStringLiteral("Other/point"), QPoint(7, 8)},
        {QStringLiteral("Other/date"), QDate(2026, 12, 13)},
        {QStringLiteral("Other/nul"), QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))},
        {QStringLiteral("Other/nothing"), QVariant()},
        {QStringLiteral("top"), QStringLiteral("no section")},
        {QStringLiteral("General/x"), QStringLiteral("a section named General")},
    };
    {
        QSettings settings(byQt, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) settings.setValue(it.key(), it.value());
    }
    QFile file(byQt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(vesk::IniText(values).toStdString(), file.readAll().toStdString());
}

}  // namespace
