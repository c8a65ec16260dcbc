#include "ui/play_area.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "ui/art.h"
#include "ui/twips_layout.h"

namespace vesk {

namespace {

const QSize kStarFieldSize = TwipsRect(layout::kStarField).size();

// Snaps a logical coordinate to the device pixel grid, so a pixmap drawn
// there is copied, never resampled.
qreal DeviceAligned(float logical, qreal dpr) { return std::round(logical * dpr) / dpr; }

// Whether every pixel of a tightly packed 32-bit image has full alpha; the
// alpha bytes of all pixels are ANDed, two pixels at a time.
bool Opaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const uchar*>(image.constBits());
    const size_t bytes = static_cast<size_t>(image.sizeInBytes());
    quint64 all = ~quint64(0);
    size_t at = 0;
    for (; at + 8 <= bytes; at += 8) {
        quint64 two;
        std::memcpy(&two, pixels + at, 8);
        all &= two;
    }
    quint32 alphas = quint32(all >> 32) & quint32(all);
    for (; at + 4 <= bytes; at += 4) {
        quint32 one;
        std::memcpy(&one, pixels + at, 4);
        alphas &= one;
    }
    return qAlpha(alphas) == 0xFF;
}

// Opaque, so that painting it is a plain copy. An opaque picture's
// premultiplied pixels already are its RGB32 pixels, so the baked one is
// used in place rather than copied.
QImage OpaqueStarField(qreal dpr) {
    QImage image = RenderArtImage(QStringLiteral("star_field.svg"), (QSizeF(kStarFieldSize) * dpr).toSize());
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.bytesPerLine() != image.width() * 4 ||
        !Opaque(image) || !image.reinterpretAsFormat(QImage::Format_RGB32)) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

}  // namespace

PlayArea::PlayArea(QWidget* parent)
    : QWidget(parent),
      images_{{
          {QStringLiteral("moon_surface.svg"), TwipsRect(layout::kSurfaceSprite).size(),
           Px(layout::kSurfaceSprite.left), Px(layout::kSurfaceSprite.top), true, {}},
          {QStringLiteral("flame.svg"), TwipsRect(layout::kFlameSprite).size(), Px(layout::kFlameSprite.left),
           Px(layout::kFlameSprite.top), false, {}},
          {QStringLiteral("lander.svg"), TwipsRect(layout::kLanderSprite).size(), Px(layout::kLanderSprite.left),
           Px(layout::kLanderSprite.top), true, {}},
          {QStringLiteral("wreck.svg"), TwipsRect(layout::kWreckSprite).size(), Px(layout::kWreckSprite.left),
           Px(layout::kWreckSprite.top), false, {}},
      }} {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(LayoutFont(kPGothicFamily, 13.2, true));
}

QRect PlayArea::Covered(const Image& image) const {
    if (!image.visible) return {};
    const qreal dpr = devicePixelRatioF();
    const QPointF at(DeviceAligned(image.left, dpr), DeviceAligned(image.top, dpr));
    return QRectF(at, QSizeF(image.size)).toAlignedRect() & rect();
}

// Each setter repaints the old and the new place of the sprite, no more;
// most ticks move the lander and its flame by two pixels.
void PlayArea::SetLeft(Sprite sprite, float left) {
    Image& image = At(sprite);
    if (image.left == left) return;
    const QRect before = Covered(image);
    image.left = left;
    update(before);
    update(Covered(image));
}

void PlayArea::SetTop(Sprite sprite, float top) {
    Image& image = At(sprite);
    if (image.top == top) return;
    const QRect before = Covered(image);
    image.top = top;
    update(before);
    update(Covered(image));
}

void PlayArea::SetVisible(Sprite sprite, bool visible) {
    Image& image = At(sprite);
    if (image.visible == visible) return;
    image.visible = true;
    update(Covered(image));
    image.visible = visible;
}

QRect PlayArea::NoticeRect() const {
    const int band = QFontMetrics(font()).height() * 2;
    return QRect(0, (height() - band) / 2, width(), band);
}

void PlayArea::SetNotice(const QString& notice) {
    if (notice == notice_) return;
    notice_ = notice;
    update(NoticeRect());
}

void PlayArea::paintEvent(QPaintEvent* event) {
    const qreal dpr = devicePixelRatioF();
    if (starField_.isNull() || starField_.devicePixelRatio() != dpr) starField_ = OpaqueStarField(dpr);

    // The star field covers the whole area; it is painted only where asked,
    // which is usually a few small rectangles around the moving sprites.
    QPainter painter(this);
    const QRegion& dirty = event->region();
    for (const QRect& part : dirty) {
        painter.drawImage(part, starField_, QRectF(QPointF(part.topLeft()) * dpr, QSizeF(part.size()) * dpr));
    }
    for (Image& image : images_) {
        if (!dirty.intersects(Covered(image))) continue;
        // Drawn on first sight: the surface, the flame and the wreck are all
        // out of view when the window first shows.
        if (image.cache.isNull() || image.cache.devicePixelRatio() != dpr) {
            image.cache = RenderArt(image.file, image.size, dpr);
        }
        painter.drawPixmap(QPointF(DeviceAligned(image.left, dpr), DeviceAligned(image.top, dpr)), image.cache);
    }
    if (!notice_.isEmpty()) {
        const QRect band = NoticeRect();
        painter.fillRect(band, QColor(0, 0, 0, 160));
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, notice_);
    }
}

}  // namespace vesk
