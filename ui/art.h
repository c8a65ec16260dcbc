// The game's pictures: SVGs compiled in as resources under ":/art", drawn
// at the screen's device pixel ratio so they stay sharp on high-DPI screens
// while keeping their logical size in the layout. The game program also
// carries them already drawn at one device pixel per pixel (":/art-baked").
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace vesk {

// Renders ":/art/<file>" to a pixmap of size × dpr device pixels, tagged
// with that ratio. A missing picture gives a transparent pixmap.
QPixmap RenderArt(const QString& file, QSize size, qreal dpr);

// The same picture as a premultiplied ARGB32 image of devicePixels; when it
// was drawn at build time, the image reads the program's read-only copy.
QImage RenderArtImage(const QString& file, QSize devicePixels);

// Rows of 32-bit pixels that the build stored uncompressed as a resource,
// read in place: every page a start-up writes to costs more than drawing
// from the program's own. Null when the resource is missing, compressed or
// of another size.
QImage RawImageResource(const QString& path, QSize size, QImage::Format format);

// The planet icon at the usual icon sizes.
QIcon PlanetIcon();

// A fixed picture, re-rendered whenever the window moves to a screen with
// another pixel ratio.
class ArtImage : public QWidget {
public:
    ArtImage(const QString& file, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    QPixmap cache_;
};

}  // namespace vesk
