/*
 * Renders a whole SVG into a transparent premultiplied image of a given device size, and names the
 * resource where a build-time copy of that picture would be.
 */
#include "ui/art_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vesk {

QImage RenderSvg(QSvgRenderer& renderer, QSize devicePixels) {
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    return image;
}

QString BakedArtPath(const QString& file, QSize devicePixels) {
    // For example, planet.svg at 32×32 device pixels gives ":/art-baked/planet.svg-32x32.raw".
    return QStringLiteral(":/art-baked/%1-%2x%3.raw").arg(file).arg(devicePixels.width()).arg(devicePixels.height());
}

}  // namespace vesk
