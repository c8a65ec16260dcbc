// Drawing an SVG into an image, shared by the game and by the build step
// that renders the pictures ahead of time, so both give the same pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace vesk {

// The whole picture scaled to devicePixels, premultiplied ARGB32; an invalid
// renderer gives a transparent image.
QImage RenderSvg(QSvgRenderer& renderer, QSize devicePixels);

// The resource of a picture rendered at build time: the image's raw pixels.
QString BakedArtPath(const QString& file, QSize devicePixels);

}  // namespace vesk
