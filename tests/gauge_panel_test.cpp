// What the flight relies on from a gauge: the share of the face filled, in
// the colour set, at any scale, and no repaint for a value that did not change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>

#include "ui/gauge_panel.h"

namespace {

using vesk::GaugePanel;
using Style = GaugePanel::FillStyle;

const QColor kFill(0x0000FF);
const QColor kBack(0x80FFFF);
const QColor kLight(0xFFFFFF);
const QColor kShadow(0x808080);

// Faces of 36 x 100 and 100 x 100 pixels inside the 2-pixel bevel.
constexpr int kTallW = 40, kTallH = 104;
constexpr int kSquare = 104;

QImage Grab(Style style, float percent, QSize size) {
    GaugePanel gauge(style, kFill, kBack);
    gauge.resize(size);
    gauge.setFillPercent(percent);
    return gauge.grab().toImage();
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Share of the face covered by the fill, edge pixels by how much of the fill
// colour they carry (fill and background differ in red: 0x00 against 0x80).
double FilledShare(const QImage& image) {
    const int b = GaugePanel::kBevel;
    double filled = 0.0;
    int all = 0;
    for (int y = b; y < image.height() - b; ++y) {
        for (int x = b; x < image.width() - b; ++x) {
            ++all;
            filled += (kBack.red() - image.pixelColor(x, y).red()) / double(kBack.red() - kFill.red());
        }
    }
    return filled / all;
}

TEST(GaugePanel, BottomToTopFillsWholeRowsFromTheBottom) {
    // Face rows are y = 2..101, one row per percent; the row where the fill
    // starts, for each value (a fraction goes to the nearest row).
    struct Case { float percent; int firstFilledRow; };
    for (const Case c : {Case{0.0f, 102}, Case{50.0f, 52}, Case{100.0f, 2}, Case{74.8f, 27},
                         Case{74.4f, 28}, Case{0.4f, 102}, Case{0.6f, 101}}) {
        SCOPED_TRACE(c.percent);
        const QImage image = Grab(Style::BottomToTop, c.percent, {kTallW, kTallH});
        for (const int x : {2, 20, kTallW - 3}) {
            if (c.firstFilledRow <= 101) {
                EXPECT_EQ(At(image, x, c.firstFilledRow), kFill);
            }
            EXPECT_EQ(At(image, x, 101), c.firstFilledRow <= 101 ? kFill : kBack);
            if (c.firstFilledRow > 2) {
                EXPECT_EQ(At(image, x, c.firstFilledRow - 1), kBack);
            }
        }
    }
}

TEST(GaugePanel, RaisedBevelIsLightTopLeftAndDarkBottomRight) {
    const QImage image = Grab(Style::BottomToTop, 100.0f, {kTallW, kTallH});
    for (const int i : {0, 1}) {
        EXPECT_EQ(At(image, i, 50), kLight);
        EXPECT_EQ(At(image, 20, i), kLight);
        EXPECT_EQ(At(image, kTallW - 1 - i, 50), kShadow);
        EXPECT_EQ(At(image, 20, kTallH - 1 - i), kShadow);
    }
    EXPECT_EQ(At(image, kTallW - 1, 0), kShadow);  // the diagonal corners
    EXPECT_EQ(At(image, 0, kTallH - 1), kShadow);
}

TEST(GaugePanel, WideningCircleCoversThePercentageOfTheFace) {
    const int centre = kSquare / 2;
    const int corner = GaugePanel::kBevel;
    const int far = kSquare - 1 - GaugePanel::kBevel;

    const QImage empty = Grab(Style::WideningCircle, 0.0f, {kSquare, kSquare});
    EXPECT_EQ(At(empty, centre, centre), kBack);
    EXPECT_EQ(FilledShare(empty), 0.0);

    const QImage half = Grab(Style::WideningCircle, 50.0f, {kSquare, kSquare});
    EXPECT_EQ(At(half, centre, centre), kFill);
    EXPECT_EQ(At(half, centre + 36, centre), kFill);  // radius of half the face is 39.9
    EXPECT_EQ(At(half, centre, centre - 43), kBack);
    EXPECT_EQ(At(half, corner, corner), kBack);

    const QImage full = Grab(Style::WideningCircle, 100.0f, {kSquare, kSquare});
    for (const int x : {corner, far}) {
        for (const int y : {corner, far}) EXPECT_EQ(At(full, x, y), kFill);
    }
    EXPECT_EQ(FilledShare(full), 1.0);

    // Past the inscribed circle (78.5 %) it is clipped by the sides and still
    // covers its share; on a tall face as well as a square one.
    for (const float percent : {12.5f, 33.3f, 50.0f, 90.0f, 99.0f}) {
        SCOPED_TRACE(percent);
        EXPECT_NEAR(FilledShare(Grab(Style::WideningCircle, percent, {kSquare, kSquare})), percent / 100.0, 0.005);
        EXPECT_NEAR(FilledShare(Grab(Style::WideningCircle, percent, {kTallW, kTallH})), percent / 100.0, 0.005);
    }
    // Not yet touching the corners just short of full.
    EXPECT_EQ(At(Grab(Style::WideningCircle, 99.0f, {kSquare, kSquare}), corner, corner), kBack);
}

TEST(GaugePanel, FractionsGoToTheNearestDevicePixelAtHighDpi) {
    GaugePanel gauge(Style::BottomToTop, kFill, kBack);
    gauge.resize(kTallW, kTallH);
    // 74.6 % of 200 device rows is 149.2: 149 rows, where whole logical
    // pixels would give 75 logical = 150 device rows.
    gauge.setFillPercent(74.6f);
    QImage image(kTallW * 2, kTallH * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    gauge.render(&image);
    const int faceBottom = (kTallH - GaugePanel::kBevel) * 2 - 1;  // device row 203
    EXPECT_EQ(At(image, 40, faceBottom - 148), kFill);
    EXPECT_EQ(At(image, 40, faceBottom - 149), kBack);
}

TEST(GaugePanel, ColourChangeShowsInTheFill) {
    GaugePanel gauge(Style::BottomToTop, kFill, kBack);
    gauge.resize(kTallW, kTallH);
    gauge.setFillPercent(40.0f);
    gauge.setFillColour(QColor(0xFF0000));
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(At(image, 20, 101), QColor(0xFF0000));
    EXPECT_EQ(At(image, 20, 20), kBack);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(GaugePanel, RepaintsOnlyWhenAValueChanges) {
    GaugePanel gauge(Style::BottomToTop, kFill, kBack);
    gauge.resize(kTallW, kTallH);
    gauge.setFillPercent(30.0f);
    gauge.show();
    PaintCounter counter;
    gauge.installEventFilter(&counter);
    auto paintsAfter = [&](auto change) {
        QApplication::processEvents();
        counter.paints = 0;
        change();
        QApplication::processEvents();
        return counter.paints;
    };
    EXPECT_EQ(paintsAfter([&] { gauge.setFillPercent(30.0f); }), 0);
    EXPECT_EQ(paintsAfter([&] { gauge.setFillColour(kFill); }), 0);
    EXPECT_EQ(paintsAfter([&] { gauge.setFillPercent(30.5f); }), 1);
    EXPECT_EQ(paintsAfter([&] { gauge.setFillColour(QColor(0xFFFF00)); }), 1);
}

}  // namespace
