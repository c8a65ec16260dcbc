// The window's fixed captions, the LEVEL frame and the buttons at rest. Each Japanese caption in
// its own size costs a font engine and glyph rasterising before the first
// frame, and the frame's style loads every image plug-in to read its border
// picture, so the build draws them ahead, exactly as the window would
// ("caption-bake"), and the game shows those pixels instead. It draws them
// itself at any other pixel ratio, or when this desktop draws the game's
// fonts or colours differently from the build machine (other font files, no
// antialiasing, subpixel text, another colour scheme).
#pragma once

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QStringList>

#include "ui/twips_layout.h"

namespace vesk {

// What a widget drawn at build time remembers: the text its pixels show and
// the pixels of each of its looks for its current device size, looked up
// once. A look is a name for a state the widget can be in ("" when it has
// only one).
class BakedLook {
public:
    explicit BakedLook(const QString& text) : text_(text) {}
    virtual ~BakedLook() = default;

    // The looks the build draws, and how it puts the widget in each.
    virtual QStringList Looks() const { return {QString()}; }
    virtual void ShowLook(const QString&) {}

protected:
    // Draws the baked pixels of a look if they apply to the widget as it
    // stands now.
    bool Paint(QWidget& widget, const QString& currentText, const QString& look = {});

private:
    QString text_;
    QSize lookedUpFor_;
    QHash<QString, QImage> pixels_;  // by look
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

// The engine and START buttons, at rest: pressed, under the mouse or with
// the keyboard focus they draw themselves.
class CaptionButton : public QPushButton, public BakedLook {
    Q_OBJECT

public:
    CaptionButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A level option, checked or not, at rest like the buttons.
class CaptionOption : public QRadioButton, public BakedLook {
    Q_OBJECT

public:
    CaptionOption(const QString& text, QWidget* parent);
    QStringList Looks() const override;
    void ShowLook(const QString& look) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption placed and styled like AddLabel's labels; its text must not change.
QLabel* AddCaption(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                   const QFont& font, const LabelStyle& style);

// The resource holding a widget's pixels in one look, opaque RGB32 rows, at
// one device size: what the window shows in its rectangle, background and
// lines under it included, and whatever paints over it left out.
QString BakedCaptionPath(const QString& objectName, const QString& look, QSize deviceSize);

// A few glyphs of both baked faces, drawn by the fonts' engines that the
// first frame makes anyway, beside swatches of the palette's colours; the
// build keeps its own drawing beside the captions, and the game uses the
// captions only where its drawing matches.
QImage DrawFontProbe();
QString BakedFontProbePath(QSize deviceSize);

// Whether this desktop draws the probe exactly as the build did. Decided at
// the first caption painted at one device pixel per pixel, and again after
// the application's palette or font changes.
bool FontsDrawAsBaked();

}  // namespace vesk
