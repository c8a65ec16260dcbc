// The window's fixed captions. Each Japanese caption in its own size costs
// a font engine and glyph rasterising before the first frame, so the build
// draws them ahead, exactly as the window would ("caption-bake"), and the
// game shows those pixels instead of laying the text out again. It draws
// the text itself at any other pixel ratio, or when this desktop draws the
// game's fonts differently from the build machine (other font files, no
// antialiasing, subpixel text).
#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

#include "ui/twips_layout.h"

namespace vesk {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString bakedText_;  // the text its baked pixels show
    QImage baked_;
    QSize bakedFor_;     // the device size baked_ was looked up for
};

// A caption placed and styled like AddLabel's labels; its text must not change.
QLabel* AddCaption(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                   const QFont& font, const LabelStyle& style);

// The resource holding a caption's pixels, opaque RGB32 rows, at one device
// size: what the window shows in the caption's rectangle, background and
// lines under it included.
QString BakedCaptionPath(const QString& objectName, QSize deviceSize);

// A few glyphs of both baked faces, drawn by the fonts' engines that the
// first frame makes anyway; the build keeps its own drawing beside the
// captions, and the game uses the captions only where its drawing matches.
QImage DrawFontProbe();
QString BakedFontProbePath(QSize deviceSize);

// Whether this desktop draws the probe exactly as the build did. Decided
// once, at the first caption painted at one device pixel per pixel.
bool FontsDrawAsBaked();

}  // namespace vesk
