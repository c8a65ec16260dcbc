// The windows were laid out in twips at 12 twips per pixel, with fonts in
// points at 120 dpi. These helpers turn those numbers into widget geometry,
// so the layout code can quote the original figures unchanged.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "layout/face_layout.h"

class QLabel;
class QWidget;

namespace vesk {

inline constexpr int kTwipsPerPixel = layout::kTwipsPerPixel;

// Nearest pixel; most figures are whole multiples of 12 anyway.
constexpr int Px(int twips) { return layout::Px(twips); }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A box of the layout table (layout/face_layout.h).
constexpr QRect TwipsRect(const layout::TwipsBox& box) { return TwipsRect(box.left, box.top, box.width, box.height); }

// Free substitutes for the fonts the layout was drawn with. Liberation
// Serif has Times New Roman's metrics; the IPA fonts stand in for MS Mincho
// and MS PGothic.
inline const QString kMinchoFamily = QStringLiteral("IPAMincho");
inline const QString kPGothicFamily = QStringLiteral("IPAPGothic");
inline const QString kSerifFamily = QStringLiteral("Liberation Serif");

// Points at 120 dpi as a pixel size, so text keeps its proportions to the
// boxes laid out at 12 twips per pixel (9 pt is 15 px).
QFont LayoutFont(const QString& family, double points, bool bold = false);

// The colours of a window of the game's own face (the main window's face,
// the about box, the new-record dialog) on `window`: fixed, light, the same
// in a dark or high-contrast desktop theme, as the face's fixed panel
// colours need. Menus and the other dialogs follow the theme.
QPalette FacePalette(const QColor& window);

struct LabelStyle {
    QColor background;              // invalid: transparent
    QColor text;                    // invalid: the palette's window text
    bool centred = false;
    bool border = false;            // a 1 px single line
};

// A label placed in twips, text at its top like the original labels.
QLabel* AddLabel(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                 const QFont& font, const LabelStyle& style);

}  // namespace vesk
