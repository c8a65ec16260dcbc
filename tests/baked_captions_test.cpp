// The window's captions, frame and buttons drawn from the pixels baked at
// build time must be the very pixels they would draw themselves, and must
// give way to drawing wherever this desktop draws the fonts otherwise.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QResource>
#include <gtest/gtest.h>

#include "ui/baked_captions.h"
#include "ui/main_window_face.h"
#include "ui/menu_bar_style.h"

// The resource's switches live outside any namespace.
static void DropBakedCaptions() { Q_CLEANUP_RESOURCE(captions_baked); }
static void RestoreBakedCaptions() { Q_INIT_RESOURCE(captions_baked); }

namespace {

// The face with one level option checked.
QImage Face(int level) {
    vesk::MainWindowFace face;
    face.Controls().levels[level]->setChecked(true);
    return face.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The face with the baked captions, then with every caption drawing its text.
std::pair<QImage, QImage> BakedAndLive(int level) {
    const QImage baked = Face(level);
    DropBakedCaptions();
    const QImage live = Face(level);
    RestoreBakedCaptions();
    return {baked, live};
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

}  // namespace

// First, before anything else in this process draws: the window's first
// frame needs no image plug-in (the style's menu arrow and the frame's
// border picture each made Qt load all of them).
TEST(BakedCaptions, FirstFrameLoadsNoImagePlugin) {
    QApplication::setStyle(new vesk::MenuBarStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("情報"));
    window.setCentralWidget(new vesk::MainWindowFace);
    window.grab();
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));
}

TEST(BakedCaptions, SameAsTheirText) {
    ASSERT_TRUE(QResource(vesk::BakedCaptionPath(QStringLiteral("Label2"), {}, QSize(346, 26))).isValid())
        << "the game's fonts were missing when the captions were baked";
    for (int level = 0; level < vesk::kLevelCount; ++level) {
        const auto [baked, live] = BakedAndLive(level);
        EXPECT_EQ(DifferentPixels(baked, live), 0) << "level " << level << " checked";
    }
}

// A desktop switching colour schemes while the game runs: from then on the
// captions are drawn in the new colours, not shown in the old ones.
TEST(BakedCaptions, GiveWayWhenThePaletteChanges) {
    ASSERT_FALSE(Face(0).isNull());  // the first decision, on the build's palette
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(dark);
    const auto [baked, live] = BakedAndLive(0);
    QApplication::setPalette(before);
    EXPECT_EQ(DifferentPixels(baked, live), 0);
    EXPECT_TRUE(vesk::FontsDrawAsBaked());
}

// Run on this build's own fonts: the captions are shown from their pixels.
TEST(BakedCaptions, UsedWhereFontsDrawAsAtBuild) { EXPECT_TRUE(vesk::FontsDrawAsBaked()); }

// Run under a font configuration without antialiasing: the probe must see
// it, and then SameAsTheirText shows the captions drawn as text.
TEST(BakedCaptions, RefusedWhereFontsDrawOtherwise) { EXPECT_FALSE(vesk::FontsDrawAsBaked()); }
