/*
 * Builds a fixed-size tool dialog with a title, a version line, an OK button and a planet image,
 * each placed from a layout rectangle in twips; each paint then draws a thin frame over them.
 */
#include "ui/about_box.h"

#include <QPainter>
#include <QPushButton>

#include "ui/art.h"
#include "ui/twips_layout.h"

namespace vesk {

// CustomizeWindowHint with only WindowTitleHint keeps a title bar without the default window
// buttons, so OK is the main way to close it.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("VESK"));
    setFixedSize(TwipsRect(layout::kAboutBox).size());
    // Not moved: Qt opens it centred over the game, wherever that stands.
    setPalette(FacePalette(QColor(0x00, 0xC0, 0xC0)));
    // Without this, the palette's colour would not fill the dialog.
    setAutoFillBackground(true);

    AddLabel(this, QStringLiteral("Label1_0"), TwipsRect(layout::kAboutTitle), QStringLiteral("VESK (Ver 1.00)"),
             LayoutFont(kSerifFamily, 13.8, true), {{}, {}, true, false});
    AddLabel(this, QStringLiteral("Label1_1"), TwipsRect(layout::kAboutVersion), QStringLiteral(" 32Bit Version"),
             LayoutFont(kSerifFamily, 10.2, true), {{}, {}, true, false});

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipsRect(layout::kAboutOk));
    ok->setFont(LayoutFont(kSerifFamily, 12));
    // Enter presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* planet = new ArtImage(QStringLiteral("planet.svg"), this);
    planet->setGeometry(TwipsRect(layout::kAboutPlanet));
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    // Width 0 is a one-pixel cosmetic pen; the -1 keeps the frame inside the layout rectangle.
    painter.drawRect(TwipsRect(layout::kAboutFrame).adjusted(0, 0, -1, -1));  // frames the two labels
}

}  // namespace vesk
