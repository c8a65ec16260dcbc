#include "ui/play_area.h"

#include <QPainter>
#include <cmath>

#include "ui/art.h"
#include "ui/twips_layout.h"

namespace vesk {

namespace {

const QSize kStarFieldSize(369, 516);

// Snaps a logical coordinate to the device pixel grid, so a pixmap drawn
// there is copied, never resampled.
qreal DeviceAligned(float logical, qreal dpr) { return std::round(logical * dpr) / dpr; }

}  // namespace

PlayArea::PlayArea(QWidget* parent)
    : QWidget(parent),
      images_{{
          {QStringLiteral("moon_surface.svg"), TwipsRect(0, 4608, 4512, 840).size(), 0, Px(4608), true, {}},
          {QStringLiteral("flame.svg"), QSize(Px(384), Px(384)), Px(1800), Px(420), false, {}},
          {QStringLiteral("lander.svg"), QSize(Px(384), Px(384)), Px(1800), 0, true, {}},
          {QStringLiteral("wreck.svg"), QSize(Px(384), Px(384)), 0, 0, false, {}},
      }} {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayArea::SetLeft(Sprite sprite, float left) {
    At(sprite).left = left;
    update();
}

void PlayArea::SetTop(Sprite sprite, float top) {
    At(sprite).top = top;
    update();
}

void PlayArea::SetVisible(Sprite sprite, bool visible) {
    At(sprite).visible = visible;
    update();
}

void PlayArea::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (starField_.isNull() || starField_.devicePixelRatio() != dpr) {
        starField_ = RenderArt(QStringLiteral("star_field.svg"), kStarFieldSize, dpr);
    }

    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, starField_);
    for (Image& image : images_) {
        if (!image.visible) continue;
        const QPointF at(DeviceAligned(image.left, dpr), DeviceAligned(image.top, dpr));
        if (!rect().intersects(QRectF(at, QSizeF(image.size)).toAlignedRect())) continue;
        // Drawn on first sight: the surface, the flame and the wreck are all
        // out of view when the window first shows.
        if (image.cache.isNull() || image.cache.devicePixelRatio() != dpr) {
            image.cache = RenderArt(image.file, image.size, dpr);
        }
        painter.drawPixmap(at, image.cache);
    }
}

}  // namespace vesk
