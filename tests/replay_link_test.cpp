// A flight shared as text: `vesk --replay` and the replay menu's link. The
// text replays the very flight, never sets a record, and the link the menu
// copies carries the last flight whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#include "flight/headless_flight.h"
#include "flight/numbers.h"
#include "modal_script.h"
#include "ui/replay_menu.h"
#include "window_fixture.h"

namespace vesk {
namespace {

using testing::ModalScript;
using testing::TickToTouchdown;

ModalScript::Step PressOk(QString startsWith) {
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box, not another dialog";
        EXPECT_TRUE(box->text().startsWith(startsWith)) << box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
    };
}

class ReplayLinkTest : public testing::WindowTest {};

TEST_F(ReplayLinkTest, TextReplaysTheFlightExactlyAndSetsNoRecord) {
    auto window = Start();
    PlaySession& replays = window->Play();
    const std::string text = "--height 406 0 on@55 off@195";  // lands, beating the fresh table's 0
    ASSERT_TRUE(replays.ReplayLink(text));
    EXPECT_EQ(replays.Kind(), ReplayKind::Link);
    EXPECT_TRUE(window->Banner()->isVisible());
    long touchdown = 0;
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸成功です")));  // and no name dialog after it
        touchdown = TickToTouchdown(*window);
    }
    const FlownSchedule headless = FlySchedule(*ParseScheduleText(text).schedule);
    EXPECT_EQ(touchdown, headless.touchdownTick);
    EXPECT_EQ(replays.ReplayFlight()->LastTouchdown().Score, headless.report.Score);
    EXPECT_EQ(window->Records().Entries[kBeginner].Score, 0);
    EXPECT_TRUE(store.writtenKeys.empty());
    EXPECT_FALSE(replays.LastFlight()) << "a replay is not the player's last flight";
}

TEST_F(ReplayLinkTest, TextThatIsNoFlightOfThisWindowStartsNothing) {
    auto window = Start();
    for (const char* text : {"", "0 on@x", "7", "--height 300 0 on@5", "--height 406"}) {
        EXPECT_FALSE(window->Play().ReplayLink(text)) << text;
        EXPECT_FALSE(window->Play().Replaying()) << text;
    }
    // Nor does one cut short the player's own flight.
    window->StartCommand();
    EXPECT_FALSE(window->Play().ReplayLink("--height 406 0"));
    EXPECT_EQ(window->Flight().State().Started, 1);
}

// With the page's public address the menu copies a link to it; without
// one, a vesk --replay command. As built, it copies no address of this
// machine, which would mean nothing to anyone the player sends it to.
TEST_F(ReplayLinkTest, TheMenuCopiesTheLastFlightSoThatItReplays) {
    auto window = Start();
    ReplayMenu& replays = window->Replays();
    EXPECT_FALSE(replays.CopyLinkAction()->isEnabled()) << "no flight yet";
    {
        ModalScript modals;
        modals.Then(PressOk(QStringLiteral("着陸失敗です")));
        window->StartCommand();
        TickToTouchdown(*window, [&](long tick) {
            if (tick == 10) window->EngineCommand(EngineButton::On);
            if (tick == 12) window->EngineCommand(EngineButton::Off);
            if (tick == 52) window->EngineCommand(EngineButton::On);
            if (tick == 195) window->EngineCommand(EngineButton::Off);
        });
    }
    ASSERT_TRUE(replays.CopyLinkAction()->isEnabled());
    const std::string flown = "--height 406 0 on@10 off@12 on@52 off@195";
    ASSERT_EQ(ScheduleText(*window->Play().LastFlight()), flown);

    QGuiApplication::clipboard()->clear();
    replays.CopyLinkAction()->trigger();
    const QString asBuilt = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(asBuilt.isEmpty());
    for (const char* loopback : {"127.", "localhost", "[::1]", "0.0.0.0"}) {
        EXPECT_FALSE(asBuilt.contains(QLatin1String(loopback))) << asBuilt.toStdString();
    }

    const struct {
        QString address;
        QString item, prefix, suffix;
        bool encoded;
    } cases[] = {
        {QStringLiteral("https://vesk.example/play/"), QStringLiteral("最後の飛行のリンクをコピー"),
         QStringLiteral("https://vesk.example/play/#flight="), QString(), true},
        {QString(), QStringLiteral("最後の飛行を vesk --replay の形でコピー"), QStringLiteral("vesk --replay '"),
         QStringLiteral("'"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        replays.SetWebAddress(c.address);
        EXPECT_EQ(replays.CopyLinkAction()->text(), c.item);
        QGuiApplication::clipboard()->clear();
        replays.CopyLinkAction()->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        ASSERT_TRUE(copied.startsWith(c.prefix) && copied.endsWith(c.suffix)) << copied.toStdString();
        QString word = copied.mid(c.prefix.size(), copied.size() - c.prefix.size() - c.suffix.size());
        if (c.encoded) {
            EXPECT_FALSE(word.contains(u' ')) << "URL-encoded";
            word = QUrl::fromPercentEncoding(word.toLatin1());
        }
        const std::string text = word.toStdString();
        EXPECT_EQ(text, flown);
        // And the text flies it again.
        EXPECT_TRUE(window->Play().ReplayLink(text));
        window->EndReplayCommand();
    }
}

}  // namespace
}  // namespace vesk
