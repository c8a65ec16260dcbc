// The records moved between the web page and the desktop: the [VESK] section
// the page exports is the desktop's own TAV.ini, and the desktop's file
// imports into the page, for names that need QSettings' quoting and escapes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/qt_settings_store.h"
#include "records/check_value.h"
#include "records/high_score_storage.h"
#include "records/records_section.h"

namespace {

using namespace vesk;

QString ConfigFile(const QString& application) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(application + QStringLiteral(".ini"));
}

// The desktop's store, reading and writing "TAV" from a file of another name,
// so each case starts from a file no store of this process has cached.
class RenamedStore final : public SettingsStore {
public:
    explicit RenamedStore(std::u16string application) : application_(std::move(application)) {}
    std::u16string Read(const std::u16string&, const std::u16string& section, const std::u16string& key,
                        const std::u16string& fallback) override {
        return store_.Read(application_, section, key, fallback);
    }
    void Write(const std::u16string&, const std::u16string& section, const std::u16string& key,
               const std::u16string& value) override {
        store_.Write(application_, section, key, value);
    }
    bool Commit() override { return store_.Commit(); }

private:
    std::u16string application_;
    QtSettingsStore store_;
};

HighScoreTable Table(const std::u16string& name, std::int16_t score) {
    HighScoreTable table = DefaultHighScoreTable();
    table.Entries[kBeginner] = {score, name};
    table.Entries[kAdvanced] = {7, u"上級者"};
    table.CheckValue = ComputeCheckValue(table);
    return table;
}

void ExpectSameTable(const HighScoreTable& got, const HighScoreTable& want, const std::u16string& name) {
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(got.Entries[level].Name, want.Entries[level].Name) << QString::fromStdU16String(name).toStdString();
        EXPECT_EQ(got.Entries[level].Score, want.Entries[level].Score);
    }
    EXPECT_EQ(got.CheckValue, want.CheckValue);
}

// Names as a player may type them: plain, Japanese, the characters an INI
// line gives a meaning to, blanks at the ends, a leading @, and a character
// outside the 16-bit range.
const std::u16string kNames[] = {
    u"ACE", u"月面太郎", u"a=b;c,d", u"x=y", u"A,CE", u" lead", u"trail ", u"@home", u"back\\sl\"q", u"🚀moon", u"",
};

TEST(RecordsSection, ThePageExportsTheDesktopsOwnFile) {
    int n = 0;
    for (const std::u16string& name : kNames) {
        const HighScoreTable table = Table(name, 85);
        const std::u16string application = u"TAV-desktop" + QString::number(++n).toStdU16String();
        RenamedStore desktop(application);
        ASSERT_TRUE(SaveHighScores(desktop, table));
        QFile file(ConfigFile(QString::fromStdU16String(application)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::u16string written = QString::fromUtf8(file.readAll()).toStdU16String();
        EXPECT_EQ(RecordsSectionText(table), written) << QString::fromStdU16String(name).toStdString();

        // And the desktop's file imports into the page.
        const std::optional<HighScoreTable> imported = ParseRecordsSection(written);
        ASSERT_TRUE(imported.has_value()) << QString::fromStdU16String(name).toStdString();
        ExpectSameTable(*imported, table, name);
    }
}

TEST(RecordsSection, AFileThePageExportedVerifiesOnTheDesktop) {
    int n = 0;
    for (const std::u16string& name : kNames) {
        const HighScoreTable table = Table(name, 90);
        const QString application = QStringLiteral("TAV-page%1").arg(++n);
        // As the page saves it: CR LF line ends.
        QString text = QString::fromStdU16String(RecordsSectionText(table));
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QFile file(ConfigFile(application));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0);
        file.close();

        RenamedStore desktop(application.toStdU16String());
        HighScoreTable loaded;
        ASSERT_TRUE(LoadHighScores(desktop, loaded));
        EXPECT_EQ(ComputeCheckValue(loaded), loaded.CheckValue) << QString::fromStdU16String(name).toStdString();
        ExpectSameTable(loaded, table, name);
    }
}

TEST(RecordsSection, ImportRefusesWhatDoesNotVerify) {
    const std::u16string good = RecordsSectionText(Table(u"ACE", 85));
    auto edited = [&](const std::u16string& from, const std::u16string& to) {
        std::u16string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::u16string refused[] = {
        edited(u"HSL=85", u"HSL=99"),                 // a score raised by hand
        edited(u"HSLN=ACE", u"HSLN=ACF"),             // a holder renamed
        edited(u"HSFlag=", u"HSFlag=1"),              // the check value changed
        edited(u"[VESK]", u"[OTHER]"),                // no [VESK] section
        u"",
    };
    for (const std::u16string& text : refused) {
        EXPECT_FALSE(ParseRecordsSection(text).has_value()) << QString::fromStdU16String(text).toStdString();
    }
    // A list edited by hand reads as the desktop reads it: its items joined.
    std::u16string list = RecordsSectionText(Table(u"A,CE", 85));
    list.replace(list.find(u"\"A,CE\""), 6, u"A , CE");
    ASSERT_TRUE(ParseRecordsSection(list).has_value());
    EXPECT_EQ(ParseRecordsSection(list)->Entries[kBeginner].Name, u"A,CE");

    // Other sections, comments and CR LF around it change nothing.
    std::u16string around = u"; kept by hand\r\n[Other]\r\nHSL=99\r\n\r\n" + good + u"[More]\r\nx=1\r\n";
    ASSERT_TRUE(ParseRecordsSection(around).has_value());
    EXPECT_EQ(ParseRecordsSection(around)->Entries[kBeginner].Score, 85);
}

}  // namespace
