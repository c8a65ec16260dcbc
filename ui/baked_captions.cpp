#include "ui/baked_captions.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "ui/art.h"

namespace vesk {


bool BakedLook::Paint(QWidget& widget, const QString& currentText, const QString& look) {
    const qreal dpr = widget.devicePixelRatioF();
    const QSize deviceSize = (QSizeF(widget.size()) * dpr).toSize();
    if (dpr != 1.0 || currentText != text_ || !widget.isEnabled()) return false;
    if (lookedUpFor_ != deviceSize) {
        lookedUpFor_ = deviceSize;
        pixels_.clear();
    }
    auto found = pixels_.find(look);
    if (found == pixels_.end()) {
        const QString path = BakedCaptionPath(widget.objectName(), look, deviceSize);
        found = pixels_.insert(look, RawImageResource(path, deviceSize, QImage::Format_RGB32));
    }
    if (found->isNull() || !FontsDrawAsBaked()) return false;
    QPainter painter(&widget);
    painter.drawImage(0, 0, *found);
    return true;
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent), BakedLook(text) {}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!Paint(*this, text())) QLabel::paintEvent(event);
}

CaptionFrame::CaptionFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent), BakedLook(title) {}

void CaptionFrame::paintEvent(QPaintEvent* event) {
    if (!Paint(*this, title())) QGroupBox::paintEvent(event);
}

CaptionButton::CaptionButton(const QString& text, QWidget* parent) : QPushButton(text, parent), BakedLook(text) {}

void CaptionButton::paintEvent(QPaintEvent* event) {
    if (isDown() || underMouse() || hasFocus() || !Paint(*this, text())) QPushButton::paintEvent(event);
}

CaptionOption::CaptionOption(const QString& text, QWidget* parent) : QRadioButton(text, parent), BakedLook(text) {}

QStringList CaptionOption::Looks() const { return {QStringLiteral("on"), QStringLiteral("off")}; }

void CaptionOption::ShowLook(const QString& look) {
    // In its group only one option is on; the build turns each one off alone.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    if (group() != nullptr) group()->setExclusive(false);
    setChecked(look == QLatin1String("on"));
    if (group() != nullptr) group()->setExclusive(true);
    setAutoExclusive(exclusive);
}

void CaptionOption::paintEvent(QPaintEvent* event) {
    const QString look = isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (isDown() || underMouse() || hasFocus() || !Paint(*this, text(), look)) QRadioButton::paintEvent(event);
}

QLabel* AddCaption(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                   const QFont& font, const LabelStyle& style) {
    auto* caption = new CaptionLabel(text, parent);
    StyleLabel(caption, objectName, geometry, font, style);
    return caption;
}

QString BakedCaptionPath(const QString& objectName, const QString& look, QSize deviceSize) {
    return QStringLiteral(":/captions-baked/%1%2%3-%4x%5.raw")
        .arg(objectName, look.isEmpty() ? QString() : QStringLiteral("-"), look)
        .arg(deviceSize.width())
        .arg(deviceSize.height());
}

QImage DrawFontProbe() {
    // Every face the baked pixels show, each in a size the first frame
    // draws live anyway (the holders' names and scores, the menus, the
    // desktop's own font): a kanji, the long-vowel mark and Latin letters,
    // in colour over colour, so other outlines, grey or subpixel
    // antialiasing all show. Under them, swatches of the whole palette,
    // which the captions, the frame and the buttons take their colours from.
    QImage probe(96, 28, QImage::Format_RGB32);
    probe.fill(QColor(0x00, 0x80, 0x80));
    QPainter painter(&probe);
    painter.setPen(QColor(0xFF, 0xFF, 0x80));
    painter.setFont(LayoutFont(kMinchoFamily, 12));
    painter.drawText(1, 18, QStringLiteral("月ー"));
    painter.setFont(LayoutFont(kSerifFamily, 12));
    painter.drawText(42, 18, QStringLiteral("Sg"));
    painter.setFont(LayoutFont(kPGothicFamily, 9));
    painter.drawText(62, 18, QStringLiteral("級"));
    painter.setFont(QGuiApplication::font());
    painter.drawText(78, 18, QStringLiteral("Og"));
    const QPalette palette = QGuiApplication::palette();
    int swatch = 0;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            painter.fillRect(2 * (swatch % 24), 24 + 2 * (swatch / 24), 2, 2,
                             palette.color(group, static_cast<QPalette::ColorRole>(role)));
            ++swatch;
        }
    }
    return probe;
}

QString BakedFontProbePath(QSize deviceSize) { return BakedCaptionPath(QStringLiteral("font-probe"), {}, deviceSize); }

bool FontsDrawAsBaked() {
    // Decided again whenever the desktop hands the game another palette or
    // font, say on a switch to a dark colour scheme while it runs.
    static qint64 decidedForPalette = 0;
    static QFont decidedForFont;
    static bool same = false;
    const QPalette palette = QGuiApplication::palette();
    const QFont font = QGuiApplication::font();
    if (decidedForPalette != palette.cacheKey() || decidedForFont != font) {
        decidedForPalette = palette.cacheKey();
        decidedForFont = font;
        const QImage drawn = DrawFontProbe();
        const QImage baked = RawImageResource(BakedFontProbePath(drawn.size()), drawn.size(), QImage::Format_RGB32);
        same = !baked.isNull() && baked == drawn;
    }
    return same;
}

}  // namespace vesk
