#include "ui/art.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in this static library; nothing would pull their
// initialiser into the program without this reference.
static void InitArtResources() { Q_INIT_RESOURCE(assets); }

namespace vesk {

namespace {

QString ArtPath(const QString& file) {
    static const bool initialised = (InitArtResources(), true);
    (void)initialised;
    return QStringLiteral(":/art/") + file;
}

QPixmap Render(QSvgRenderer& renderer, QSize size, qreal dpr) {
    const QSize devicePixels = (QSizeF(size) * dpr).toSize();
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

}  // namespace

QPixmap RenderArt(const QString& file, QSize size, qreal dpr) {
    QSvgRenderer renderer(ArtPath(file));
    return Render(renderer, size, dpr);
}

QIcon PlanetIcon() {
    // Parsed once, at the sizes title bars and task switchers ask for; every
    // size more is start-up time.
    QSvgRenderer renderer(ArtPath(QStringLiteral("planet.svg")));
    QIcon icon;
    for (int side : {16, 32, 48}) icon.addPixmap(Render(renderer, QSize(side, side), 1.0));
    return icon;
}

ArtImage::ArtImage(const QString& file, QWidget* parent) : QWidget(parent), file_(file) {}

void ArtImage::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.devicePixelRatio() != dpr || cache_.deviceIndependentSize() != QSizeF(size())) {
        cache_ = RenderArt(file_, size(), dpr);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, cache_);
}

}  // namespace vesk
