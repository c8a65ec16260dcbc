#include "ui/baked_captions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QResource>

namespace vesk {

namespace {

// The resource's rows as an image, without a copy: the captions' resource
// is stored uncompressed.
QImage BakedImage(const QString& path, QSize size) {
    const QResource baked(path);
    const QImage::Format format = QImage::Format_RGB32;
    if (!baked.isValid() || baked.compressionAlgorithm() != QResource::NoCompression || size.isEmpty() ||
        baked.size() != qint64(size.width()) * size.height() * 4) {
        return {};
    }
    return QImage(baked.data(), size.width(), size.height(), size.width() * 4, format);
}

}  // namespace

bool BakedLook::Paint(QWidget& widget, const QString& currentText) {
    const qreal dpr = widget.devicePixelRatioF();
    const QSize deviceSize = (QSizeF(widget.size()) * dpr).toSize();
    if (lookedUpFor_ != deviceSize) {
        lookedUpFor_ = deviceSize;
        pixels_ = dpr == 1.0 ? BakedImage(BakedCaptionPath(widget.objectName(), deviceSize), deviceSize) : QImage();
    }
    if (pixels_.isNull() || currentText != text_ || !widget.isEnabled() || !FontsDrawAsBaked()) return false;
    QPainter painter(&widget);
    painter.drawImage(0, 0, pixels_);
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

QLabel* AddCaption(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                   const QFont& font, const LabelStyle& style) {
    auto* caption = new CaptionLabel(text, parent);
    StyleLabel(caption, objectName, geometry, font, style);
    return caption;
}

QString BakedCaptionPath(const QString& objectName, QSize deviceSize) {
    return QStringLiteral(":/captions-baked/%1-%2x%3.raw").arg(objectName).arg(deviceSize.width()).arg(deviceSize.height());
}

QImage DrawFontProbe() {
    // Both faces in the sizes of the holders' names and scores: a kanji,
    // the long-vowel mark and two Latin letters, in colour over colour, so
    // other outlines, grey or subpixel antialiasing all show. Under them,
    // the palette's colours that the captions and the frame take from it.
    QImage probe(48, 28, QImage::Format_RGB32);
    probe.fill(QColor(0x00, 0x80, 0x80));
    QPainter painter(&probe);
    painter.setPen(QColor(0xFF, 0xFF, 0x80));
    painter.setFont(LayoutFont(kMinchoFamily, 12));
    painter.drawText(1, 18, QStringLiteral("月ー"));
    painter.setFont(LayoutFont(kSerifFamily, 12));
    painter.drawText(34, 18, QStringLiteral("Sg"));
    const QPalette palette = QGuiApplication::palette();
    int x = 0;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Light,
                                               QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
            painter.fillRect(x, 24, 4, 4, palette.color(group, role));
            x += 4;
        }
    }
    return probe;
}

QString BakedFontProbePath(QSize deviceSize) { return BakedCaptionPath(QStringLiteral("font-probe"), deviceSize); }

bool FontsDrawAsBaked() {
    static const bool same = [] {
        const QImage drawn = DrawFontProbe();
        const QImage baked = BakedImage(BakedFontProbePath(drawn.size()), drawn.size());
        return !baked.isNull() && baked == drawn;
    }();
    return same;
}

}  // namespace vesk
