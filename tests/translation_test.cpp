// The game in English and in its original Japanese: the language follows
// the desktop, switches at once from the menu and is remembered; every text
// fits its control in both; Japanese is exactly the original.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <map>

#include "modal_script.h"
#include "platform/preferences.h"
#include "ui/new_record_dialog.h"
#include "ui/play_area.h"
#include "ui/translation.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::ModalScript;

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Every text, tooltip and accessible name of a window and what it holds,
// by object and kind.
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
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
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
// (with the longest congratulation).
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
