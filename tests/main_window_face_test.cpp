// The main window's face as drawn: its first frame loads no image plug-in,
// and the LEVEL frame, which the face draws itself, is the very pixels Qt's
// group box draws in the same style.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "ui/main_window_face.h"
#include "ui/menu_bar_style.h"

namespace vesk {
namespace {

bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

// Run alone, before anything else in its process draws (see CMakeLists):
// the window's first frame needs no image plug-in. Fusion's menu arrow and
// its group box frame each made Qt load all of them, 2-3 ms of start-up.
TEST(FirstFrame, LoadsNoImagePlugin) {
    QApplication::setStyle(new MenuBarStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("情報"));
    window.setCentralWidget(new MainWindowFace);
    window.grab();
    EXPECT_FALSE(ImagePluginLoaded());

    // Qt's own group box still loads them here: the check sees plug-ins.
    QGroupBox box(QStringLiteral("LEVEL"));
    box.grab();
    EXPECT_TRUE(ImagePluginLoaded()) << "no image plug-in installed to check against";
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

struct FrameCase {
    const char* name;
    const char* style;
    bool gameStyle;   // through the game's own proxy style, as main() sets it
    int fontPixels;   // the desktop's font size, 0 to keep it
    bool dark;        // a dark colour scheme
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class LevelFrame : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        font_ = QApplication::font();
        palette_ = QApplication::palette();
    }
    void TearDown() override {
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

private:
    QFont font_;
    QPalette palette_;
};

// The face with its LEVEL region drawn by the face, then with a real
// QGroupBox titled LEVEL, built as the window once had it, between the face
// and the options.
TEST_P(LevelFrame, DrawnAsQtsGroupBox) {
    const FrameCase& c = GetParam();
    QStyle* style = QStyleFactory::create(QString::fromLatin1(c.style));
    ASSERT_NE(style, nullptr);
    if (c.gameStyle) {
        auto* game = new MenuBarStyle;
        game->setBaseStyle(style);
        style = game;
    }
    QApplication::setStyle(style);
    if (c.fontPixels != 0) {
        QFont font = QApplication::font();
        font.setPixelSize(c.fontPixels);
        QApplication::setFont(font);
    }
    if (c.dark) {
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0x00));
        dark.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
        dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
        QApplication::setPalette(dark);
    }

    MainWindowFace face;
    auto* frame = face.findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    const QRect area = frame->geometry();
    const QImage drawn = face.grab(area).toImage();

    auto* box = new QGroupBox(QStringLiteral("LEVEL"), &face);
    box->setGeometry(area);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, face.palette().color(QPalette::Window));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    box->stackUnder(frame);
    const QImage reference = face.grab(area).toImage();

    EXPECT_EQ(DifferentPixels(drawn, reference), 0);
    if (HasFailure()) {
        drawn.save(QStringLiteral("level-frame-%1-drawn.png").arg(QString::fromLatin1(c.name)));
        reference.save(QStringLiteral("level-frame-%1-groupbox.png").arg(QString::fromLatin1(c.name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, LevelFrame,
                         ::testing::Values(FrameCase{"Fusion", "Fusion", false, 0, false},
                                           FrameCase{"FusionGame", "Fusion", true, 0, false},
                                           FrameCase{"FusionSmallFont", "Fusion", true, 8, false},
                                           FrameCase{"FusionLargeFont", "Fusion", true, 24, false},
                                           FrameCase{"FusionDark", "Fusion", true, 0, true},
                                           FrameCase{"Windows", "Windows", false, 0, false},
                                           FrameCase{"WindowsGame", "Windows", true, 0, false},
                                           FrameCase{"WindowsSmallFont", "Windows", true, 8, false},
                                           FrameCase{"WindowsLargeFont", "Windows", true, 24, false},
                                           FrameCase{"WindowsDark", "Windows", true, 0, true}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vesk
