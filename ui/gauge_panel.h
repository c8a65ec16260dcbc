// A raised 3-D panel that fills a share of its face with a colour: the fuel
// gauge, the descent monitor and the speed gauge of the main window.
#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

namespace vesk {

class GaugePanel : public QWidget {
    Q_OBJECT

public:
    enum class FillStyle {
        BottomToTop,     // the filled part grows upward from the bottom edge
        WideningCircle,  // a filled circle grows from the centre of the face
    };

    GaugePanel(FillStyle style, QColor fill, QColor background, QWidget* parent = nullptr);

    // 0..100; values outside are clamped, fractions are drawn to the nearest
    // device pixel. Only what the new value changes on the face is repainted.
    // A screen reader hears the panel as a progress bar of this value; the
    // flight voice (session/flight_voice.h) tells it when the value has moved
    // a step, not on every change.
    void setFillPercent(float percent);
    void setFillColour(QColor colour);

    float fillPercent() const { return percent_; }
    QColor fillColour() const { return fill_.color(); }

    QSize sizeHint() const override;

    // Width of the bevel on each side, in logical pixels.
    static constexpr int kBevel = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect Face() const;
    // What the fill covers at the current value, in logical pixels, drawn at
    // `scale` device pixels to one.
    QRectF FilledArea(qreal scale);
    void paintCircle(QPainter& painter, const QRect& face);
    void paintBevel(QPainter& painter) const;

    const FillStyle style_;
    const QColor background_;
    // Kept as a brush so a paint copies it instead of building a new one.
    QBrush fill_;
    float percent_ = 0.0f;
    // Radius for percent_ on the current face; recomputed only when either changes.
    double circleRadius_ = -1.0;
};

}  // namespace vesk
