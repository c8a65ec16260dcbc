#include "ui/twips_layout.h"

#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <cmath>

namespace vesk {

QFont LayoutFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 120.0 / 72.0)));
    font.setBold(bold);
    // Unhinted: the IPA faces' own hinting breaks the long-vowel mark ー at
    // these sizes, and the auto-hinter would first scan every glyph of the
    // large Japanese faces, which shows in start-up time and memory.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPalette FacePalette(const QColor& window) {
    // Qt's own light palette, the same on every desktop.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion != nullptr ? fusion->standardPalette() : QPalette(Qt::black, QColor(0xEF, 0xEF, 0xEF));
    }();
    QPalette palette = light;
    palette.setColor(QPalette::Window, window);
    return palette;
}

QLabel* AddLabel(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                 const QFont& font, const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment((style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setIndent(0);
    label->setMargin(0);
    QPalette palette = label->palette();
    if (style.background.isValid()) {
        palette.setColor(QPalette::Window, style.background);
        label->setAutoFillBackground(true);
    }
    if (style.text.isValid()) palette.setColor(QPalette::WindowText, style.text);
    label->setPalette(palette);
    if (style.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

}  // namespace vesk
