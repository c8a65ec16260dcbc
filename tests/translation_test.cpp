// The game in English and in its original Japanese: the language follows
// the desktop, switches at once from the menu and is remembered; every text
// fits its control in both; Japanese is exactly the original.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <map>

#include "modal_script.h"
#include "platform/preferences.h"
#include "ui/flight_log_dialog.h"
#include "ui/help_box.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "ui/translation.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::ModalScript;
using testing::TickToTouchdown;

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Every text, tooltip, accessible name, window title and table cell of a
// window and what it holds, by object and kind.
std::map<QString, QString> Texts(QWidget* window) {
    std::map<QString, QString> texts;
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (QObject* object : objects) {
        const QString key = QString::number(reinterpret_cast<quintptr>(object), 16) + u' ' +
                            QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName() + u' ';
        if (auto* label = qobject_cast<QLabel*>(object)) texts[key + QStringLiteral("text")] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(object)) texts[key + QStringLiteral("text")] = button->text();
        if (auto* action = qobject_cast<QAction*>(object)) {
            texts[key + QStringLiteral("text")] = action->text();
            texts[key + QStringLiteral("tip")] = action->toolTip();
        }
        if (auto* widget = qobject_cast<QWidget*>(object)) {
            texts[key + QStringLiteral("tip")] = widget->toolTip();
            texts[key + QStringLiteral("name")] = widget->accessibleName();
            texts[key + QStringLiteral("description")] = widget->accessibleDescription();
            texts[key + QStringLiteral("title")] = widget->windowTitle();
        }
        if (auto* table = qobject_cast<QTableWidget*>(object)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
                    texts[key + QStringLiteral("header %1").arg(column)] = header->text();
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (QTableWidgetItem* item = table->item(row, column)) {
                        texts[key + QStringLiteral("cell %1 %2").arg(row).arg(column)] = item->text();
                    }
                }
            }
        }
    }
    return texts;
}

// How much of a control's width its text may use.
int Room(QWidget* widget) {
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).width();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->contentsRect().width() - 2 * label->margin();
    return widget->width() - 8;  // a push button's frame and padding
}

// Every text of the widget tree fits its control, line by line.
void ExpectAllFit(QWidget* root, const char* language) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap()) continue;  // grows down, never sideways
            text = label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (text.isEmpty() || !widget->isVisibleTo(root)) continue;
        for (const QString& line : text.split(u'\n')) {
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(line), Room(widget))
                << language << ": \"" << line.toStdString() << "\" in " << widget->objectName().toStdString();
        }
    }
}

class TranslationTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        UseLanguage(Language::Japanese);
    }
    void TearDown() override { UseLanguage(Language::Japanese); }

    QTemporaryDir config;
};

TEST(LanguageFor, JapaneseForJapaneseAndTheOriginalLocaleEnglishForTheRest) {
    const struct {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{QStringLiteral("C")}, Language::Japanese},
        {{QStringLiteral("ja-JP"), QStringLiteral("ja-Jpan-JP"), QStringLiteral("ja")}, Language::Japanese},
        {{QStringLiteral("en-US"), QStringLiteral("en")}, Language::English},
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, Language::English},
        {{QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("en")}, Language::Japanese},
        {{QStringLiteral("fr"), QStringLiteral("en-GB"), QStringLiteral("ja")}, Language::English},
        {{}, Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFor(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();
    }
}

// Switched during a pause, the open window is English at once, with no
// Japanese left but the language's own name; switched back, every text,
// tooltip and accessible name is exactly what it was.
TEST_F(TranslationTest, TheMenuRetranslatesTheOpenWindowAndBackExactly) {
    auto window = Start();
    // A crash first: the replay menu and the window's description tell of it.
    ModalScript script;
    script.Then([](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); });
    window->StartCommand();
    TickToTouchdown(*window);
    window->StartCommand();
    window->FlightTimerTick();
    window->PauseCommand();
    ASSERT_TRUE(window->IsPaused());
    const std::map<QString, QString> japanese = Texts(window.get());

    QAction* english = window->findChild<QAction*>(QStringLiteral("english"));
    ASSERT_NE(english, nullptr);
    english->trigger();
    QApplication::processEvents();
    const std::map<QString, QString> translated = Texts(window.get());
    ASSERT_EQ(translated.size(), japanese.size());
    int changed = 0;
    for (const auto& [key, text] : translated) {
        if (text == QStringLiteral("言語 / Language") || text == QStringLiteral("日本語")) continue;
        EXPECT_FALSE(HasJapanese(text)) << key.toStdString() << ": " << text.toStdString();
        changed += text != japanese.at(key);
    }
    EXPECT_GT(changed, 30);
    EXPECT_EQ(window->Controls().playArea->accessibleDescription(), QStringLiteral("Paused — P to resume"));
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "language"), QByteArray("en"));

    window->findChild<QAction*>(QStringLiteral("japanese"))->trigger();
    QApplication::processEvents();
    const std::map<QString, QString> back = Texts(window.get());
    ASSERT_EQ(back.size(), japanese.size());
    for (const auto& [key, text] : back) {
        EXPECT_EQ(text, japanese.at(key)) << key.toStdString() << ": " << text.toStdString();
    }
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "language"), QByteArray("ja"));
}

// The help page and the flight log follow a switch while they are open, as
// the window does: no Japanese left in English, and back in Japanese every
// text, title and cell is what it was.
TEST_F(TranslationTest, TheDialogsFollowTheLanguageWhileOpen) {
    auto window = Start();
    const FlightSchedule schedule = *ParseScheduleText("0 on@55 off@195").schedule;
    const std::vector<LoggedFlight> flights = {{"2026-12-14T06:30:12", {false, false, 19, 2}, schedule},
                                               {"2026-12-14T06:31:40", {true, true, 0, 0}, schedule}};
    HelpBox help(window.get());
    FlightLogDialog log(FlightLogRows(flights, true, 406), window.get());
    FlightLogDialog emptyLog(FlightLogRows({}, true, 406), window.get());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&help, &log, &emptyLog}) {
        const std::string name = dialog->objectName().toStdString();
        dialog->show();
        const std::map<QString, QString> japanese = Texts(dialog);
        UseLanguage(Language::English);
        QApplication::processEvents();
        int changed = 0;
        for (const auto& [key, text] : Texts(dialog)) {
            EXPECT_FALSE(HasJapanese(text)) << name << ": " << key.toStdString() << ": " << text.toStdString();
            changed += text != japanese.at(key);
        }
        EXPECT_GT(changed, 0) << name;
        UseLanguage(Language::Japanese);
        QApplication::processEvents();
        EXPECT_EQ(Texts(dialog), japanese) << name;
        dialog->hide();
    }
}

// The help page in Japanese is the page as it was written, to the code
// unit; in English it reads the same in English.
TEST_F(TranslationTest, TheHelpPageIsTheOriginalInJapanese) {
    const QString original = QStringLiteral(
        "<p>着陸船を月面にゆっくり降ろすゲームです。</p>"
        "<p>LEVEL を選んで START を押すと、着陸船が落ち始めます。"
        "重力で、落ちる速さはだんだん速くなります。"
        "ON でロケットに点火すると、重力で速くなるのと同じだけ遅くなり、燃料が減ります。"
        "OFF で止めます。燃料がなくなると、もう点火できません。</p>"
        "<p>燃料は初級が 100%、中級が 75%、上級が 65% で、上級は落ち始めも速くなります。</p>"
        "<p>着陸速度が 20 以下なら着陸成功、20 を超えると着陸失敗です。</p>"
        "<p><b>得点 = 100 − 5 × 着陸速度</b> (小数点以下は切り捨て)<br>"
        "着陸速度は小数まで計算するので、「着陸速度は 0です。」でも 100 点とは限りません。</p>"
        "<p>そのクラスの記録を超えると、名前を残せます (半角 7 文字まで)。</p>"
        "<p><b>キー</b> (どのボタンにフォーカスがあっても使えます)</p>"
        "<table cellspacing=\"0\" cellpadding=\"2\">");
    const char16_t* const keys[][2] = {
        {u"Space か ↑", u"押している間、点火 (ON)。離すと停止 (OFF)"}, {u"Enter", u"START"},
        {u"1  2  3", u"初級・中級・上級"}, {u"P", u"一時停止・再開"}, {u"M", u"音声のオン・オフ"},
        {u"R", u"最後の飛行のリプレイ"}, {u"Esc", u"リプレイの終了"}, {u"F1", u"この遊び方"}, {u"Ctrl+Q", u"終了"},
    };
    HelpBox japanese;
    const QString text = japanese.findChild<QLabel*>(QStringLiteral("helpText"))->text();
    EXPECT_EQ(japanese.windowTitle(), QStringLiteral("遊び方"));
    EXPECT_TRUE(text.startsWith(original)) << text.toStdString();
    for (const auto& key : keys) {
        const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                                .arg(QString::fromUtf16(key[0]), QString::fromUtf16(key[1]));
        EXPECT_TRUE(text.contains(row)) << row.toStdString();
    }

    UseLanguage(Language::English);
    HelpBox english;
    const QString translated = english.findChild<QLabel*>(QStringLiteral("helpText"))->text();
    EXPECT_EQ(english.windowTitle(), QStringLiteral("How to play"));
    for (const char* part : {"<b>Score = 100 − 5 × landing speed</b> (rounded down)", "“Landing speed: 0.”",
                             "<tr><td><b>Space or ↑</b></td>", "<tr><td><b>Ctrl+Q</b></td><td>Quit</td></tr>"}) {
        EXPECT_TRUE(translated.contains(QString::fromUtf8(part))) << part;
    }
}

// The voice switch and the language share the preferences file; neither
// loses the other.
TEST_F(TranslationTest, TheChoiceIsKeptBesideTheVoiceSwitch) {
    auto window = Start();
    window->LanguageCommand(Language::English);
    window->SoundCommand();
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "language"), QByteArray("en"));
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "sound"), QByteArray("off"));
    window->SoundCommand();
    window->LanguageCommand(Language::Japanese);
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "language"), QByteArray("ja"));
    EXPECT_EQ(ReadPreference(DefaultPreferencesFile(), "sound"), QByteArray("on"));
    EXPECT_TRUE(store.writtenKeys.empty()) << "never in the records";
}

// The fixed layout does not grow: every text of both languages fits its
// control at the window's fonts, in the window and the new-record dialog
// (with the longest congratulation), and in the flight log and the help
// page; the help page still fits a 1024 x 768 screen.
TEST_F(TranslationTest, EveryTextFitsItsControlInBothLanguages) {
    for (const Language language : {Language::Japanese, Language::English}) {
        UseLanguage(language);
        const char* name = language == Language::English ? "English" : "Japanese";
        auto window = Start();
        ExpectAllFit(window.get(), name);
        for (const int level : {kBeginner, kIntermediate, kAdvanced}) {
            NewRecordDialog dialog(Translated(NewRecordCongratulation(level)), QStringLiteral("100"), window.get());
            ExpectAllFit(&dialog, name);
        }
        const FlightSchedule schedule = *ParseScheduleText("0 on@55 off@195").schedule;
        FlightLogDialog log(FlightLogRows({{"2026-12-14T06:30:12", {false, false, 19, 2}, schedule},
                                           {"2026-12-14T06:31:40", {true, true, 0, 0}, schedule}},
                                          true, 406),
                            window.get());
        log.show();
        ExpectAllFit(&log, name);
        HelpBox help(window.get());
        help.show();
        ExpectAllFit(&help, name);
        EXPECT_LE(help.frameGeometry().height(), 768 - 48) << name;
        EXPECT_LE(help.frameGeometry().width(), 1024) << name;
    }
}

// The rules' messages and Qt's own buttons follow the language: English
// boxes say Yes and No, Japanese ones はい and いいえ, and the Japanese
// text is the original's to the code unit.
TEST_F(TranslationTest, TheBoxesSpeakTheLanguage) {
    const struct {
        Language language;
        QString text, yes, no;
    } cases[] = {
        {Language::English, QStringLiteral("Quit Zanteo Game?"), QStringLiteral("&Yes"), QStringLiteral("&No")},
        {Language::Japanese, QStringLiteral("ザンテオゲームを終了します。"), QStringLiteral("はい(&Y)"),
         QStringLiteral("いいえ(&N)")},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        auto window = Start();
        ModalScript script;
        script.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), c.yes);
            EXPECT_EQ(box->button(QMessageBox::No)->text(), c.no);
            box->button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(window->close());
    }
}

}  // namespace
}  // namespace vesk
