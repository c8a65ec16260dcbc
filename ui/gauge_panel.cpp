// A raised 3-D panel that fills a share of its face with a colour.
#include "ui/gauge_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vesk {
namespace {

// Classic raised-panel edge colours: lit from the top left.
constexpr QRgb kBevelLight = 0xFFFFFF;
constexpr QRgb kBevelShadow = 0x808080;

float ClampPercent(float percent) {
    if (!(percent > 0.0f)) return 0.0f;  // also catches NaN
    return std::min(percent, 100.0f);
}

// Area of a circle of radius r centred in a rectangle of half-sizes a and b,
// counting only the part inside the rectangle.
double CoveredArea(double r, double a, double b) {
    if (r <= 0.0) return 0.0;
    // One quadrant: integrate min(b, sqrt(r^2 - x^2)) over x in [0, min(a, r)].
    const double x1 = std::min(a, r);
    const double x0 = r > b ? std::sqrt(r * r - b * b) : 0.0;  // where the arc dips below b
    if (x0 >= x1) return 4.0 * b * x1;
    auto under_arc = [r](double x) {
        return 0.5 * (x * std::sqrt(std::max(0.0, r * r - x * x)) + r * r * std::asin(std::min(1.0, x / r)));
    };
    return 4.0 * (b * x0 + under_arc(x1) - under_arc(x0));
}

// The radius whose circle covers `share` (0..1) of the face. The covered area
// only grows with the radius, so halving the interval converges.
double RadiusForShare(double share, double a, double b) {
    const double target = share * 4.0 * a * b;
    double low = 0.0;
    double high = std::hypot(a, b);
    for (int i = 0; i < 48; ++i) {
        const double mid = 0.5 * (low + high);
        (CoveredArea(mid, a, b) < target ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

}  // namespace

GaugePanel::GaugePanel(FillStyle style, QColor fill, QColor background, QWidget* parent)
    : QWidget(parent), style_(style), background_(background), fill_(fill) {
    // The panel paints every pixel of itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// update() rather than repaint(): the paint follows as soon as the tick that
// set the value returns to the event loop, and the gauges of one tick are
// then drawn in one pass. Only the pixels that change are repainted, and none
// when the new value draws the same as the old one: the flight sets every
// gauge on every tick.
void GaugePanel::setFillPercent(float percent) {
    percent = ClampPercent(percent);
    if (percent == percent_) return;
    const QRectF before = FilledArea(devicePixelRatioF());
    percent_ = percent;
    circleRadius_ = -1.0;
    const QRectF after = FilledArea(devicePixelRatioF());
    if (after != before) {
        if (style_ == FillStyle::BottomToTop) {
            // The strip between the old and the new level.
            update(QRegion(before.toAlignedRect()).xored(QRegion(after.toAlignedRect())));
        } else {
            // Antialiased edges reach one pixel past the circle.
            update(before.united(after).toAlignedRect().adjusted(-1, -1, 1, 1) & Face());
        }
    }
}

void GaugePanel::setFillColour(QColor colour) {
    if (colour == fill_.color()) return;
    fill_.setColor(colour);
    update(FilledArea(devicePixelRatioF()).toAlignedRect());
}

QRect GaugePanel::Face() const { return rect().adjusted(kBevel, kBevel, -kBevel, -kBevel); }

QRectF GaugePanel::FilledArea(qreal scale) {
    const QRect face = Face();
    if (percent_ <= 0.0f || face.isEmpty()) return {};
    if (style_ == FillStyle::BottomToTop) {
        // Whole device pixel rows, so 74.8 % is the nearest row at any scale.
        const qreal rows = std::round(face.height() * scale);
        const qreal filled = std::round(rows * double(percent_) / 100.0) / scale;
        return QRectF(face.left(), face.top() + face.height() - filled, face.width(), filled);
    }
    if (percent_ >= 100.0f) return face;
    const double a = face.width() / 2.0;
    const double b = face.height() / 2.0;
    if (circleRadius_ < 0.0) circleRadius_ = RadiusForShare(percent_ / 100.0, a, b);
    const QPointF centre = QRectF(face).center();
    return QRectF(centre.x() - circleRadius_, centre.y() - circleRadius_, 2 * circleRadius_, 2 * circleRadius_) &
           QRectF(face);
}

QSize GaugePanel::sizeHint() const { return {33, 97}; }

void GaugePanel::resizeEvent(QResizeEvent* event) {
    circleRadius_ = -1.0;
    QWidget::resizeEvent(event);
}

void GaugePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = Face();
    painter.fillRect(face, background_);
    if (style_ == FillStyle::BottomToTop) {
        // The painter's scale, which a grab at another pixel ratio changes.
        painter.fillRect(FilledArea(painter.deviceTransform().m22()), fill_.color());
    } else {
        paintCircle(painter, face);
    }
    // Last, so it also hides whatever of the circle reaches past the face.
    paintBevel(painter);
}

// The circle covers exactly the percentage of the face's area, so the monitor
// reads like the other gauges: 50 % is half the face. It touches the face's
// sides at about 79 % (for a square face) and fills the corners only at 100 %.
void GaugePanel::paintCircle(QPainter& painter, const QRect& face) {
    if (percent_ <= 0.0f || face.isEmpty()) return;
    if (percent_ >= 100.0f) {
        painter.fillRect(face, fill_.color());
        return;
    }
    FilledArea(1.0);  // works out circleRadius_ for this face
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawEllipse(QRectF(face).center(), circleRadius_, circleRadius_);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Top and left edges light, bottom and right dark; each dark line runs the
// full length, which gives the diagonal corners of a classic raised panel.
void GaugePanel::paintBevel(QPainter& painter) const {
    const QColor light(kBevelLight);
    const QColor shadow(kBevelShadow);
    const int w = width();
    const int h = height();
    for (int i = 0; i < kBevel; ++i) {
        painter.fillRect(i, i, w - 2 * i - 1, 1, light);
        painter.fillRect(i, i, 1, h - 2 * i - 1, light);
        painter.fillRect(i, h - 1 - i, w - 2 * i, 1, shadow);
        painter.fillRect(w - 1 - i, i, 1, h - 2 * i, shadow);
    }
}

}  // namespace vesk
