// The window's fixed captions and the LEVEL frame. Each Japanese caption in
// its own size costs a font engine and glyph rasterising before the first
// frame, and the frame's style loads every image plug-in to read its border
// picture, so the build draws them ahead, exactly as the window would
// ("caption-bake"), and the game shows those pixels instead. It draws them
// itself at any other pixel ratio, or when this desktop draws the game's
// fonts or colours differently from the build machine (other font files, no
// antialiasing, subpixel text, another colour scheme).
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

#include "ui/twips_layout.h"

namespace vesk {

// What a widget drawn at build time remembers: the text its pixels show and
// the pixels for its current device size, looked up once per size.
class BakedLook {
public:
    explicit BakedLook(const QString& text) : text_(text) {}
    virtual ~BakedLook() = default;

    // Draws the baked pixels if they apply to the widget as it stands now.
    bool Paint(QWidget& widget, const QString& currentText);

private:
    QString text_;
    QImage pixels_;
    QSize lookedUpFor_;
};

class CaptionLabel : public QLabel, public BakedLook {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionFrame : public QGroupBox, public BakedLook {
    Q_OBJECT

public:
    CaptionFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption placed and styled like AddLabel's labels; its text must not change.
QLabel* AddCaption(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                   const QFont& font, const LabelStyle& style);

// The resource holding a widget's pixels, opaque RGB32 rows, at one device
// size: what the window shows in its rectangle, background and lines under
// it included, and whatever paints over it left out.
QString BakedCaptionPath(const QString& objectName, QSize deviceSize);

// A few glyphs of both baked faces, drawn by the fonts' engines that the
// first frame makes anyway, beside swatches of the palette's colours; the
// build keeps its own drawing beside the captions, and the game uses the
// captions only where its drawing matches.
QImage DrawFontProbe();
QString BakedFontProbePath(QSize deviceSize);

// Whether this desktop draws the probe exactly as the build did. Decided
// once, at the first caption painted at one device pixel per pixel.
bool FontsDrawAsBaked();

}  // namespace vesk
