#include "ui/art.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "ui/art_render.h"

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

// The picture as the build rendered it at this pixel size, if it did: the
// same pixels without parsing and drawing the SVG at start-up.
QImage BakedArt(const QString& file, QSize devicePixels) {
    return RawImageResource(BakedArtPath(file, devicePixels), devicePixels, QImage::Format_ARGB32_Premultiplied);
}

QPixmap Tagged(QImage image, qreal dpr) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

}  // namespace

QImage RawImageResource(const QString& path, QSize size, QImage::Format format) {
    const QResource raw(path);
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || size.isEmpty() ||
        raw.size() != qint64(size.width()) * size.height() * 4) {
        return {};
    }
    return QImage(raw.data(), size.width(), size.height(), size.width() * 4, format);
}

QImage RenderArtImage(const QString& file, QSize devicePixels) {
    QImage baked = BakedArt(file, devicePixels);
    if (!baked.isNull()) return baked;
    QSvgRenderer renderer(ArtPath(file));
    return RenderSvg(renderer, devicePixels);
}

QPixmap RenderArt(const QString& file, QSize size, qreal dpr) {
    return Tagged(RenderArtImage(file, (QSizeF(size) * dpr).toSize()), dpr);
}

QIcon PlanetIcon() {
    // At the sizes title bars and task switchers ask for; every size more is
    // start-up time.
    const QString file = QStringLiteral("planet.svg");
    QIcon icon;
    for (int side : {16, 32, 48}) icon.addPixmap(RenderArt(file, QSize(side, side), 1.0));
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
