#include "ui/group_frame.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace vesk {

namespace {

// What QGroupBox::initStyleOption gives a plain box with a title.
QStyleOptionGroupBox GroupBoxOption(const GroupFrame& frame) {
    QStyleOptionGroupBox box;
    box.initFrom(&frame);
    box.text = frame.Title();
    box.lineWidth = 1;
    box.midLineWidth = 0;
    box.textAlignment = Qt::AlignLeft;
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    box.state &= ~QStyle::State_MouseOver;  // only a checkable box shows the mouse
    const QPalette::ColorGroup group = frame.isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (!box.palette.isBrushSet(group, QPalette::WindowText)) {
        box.textColor = QColor::fromRgb(QRgb(frame.style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &box, &frame)));
    }
    return box;
}

bool IsFusion(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Fusion (Qt 6.4) draws the frame from a picture that it loads as any file,
// and for that Qt first asks every image plug-in installed whether it reads
// it, loading them all. The same picture, read as the PNG it is.
QPixmap FusionFramePicture() {
    const QString key = QStringLiteral("vesk-fusion-groupbox");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// Fusion's PE_FrameGroupBox: the picture's border stretched below the title.
void DrawFusionFrame(QPainter& painter, const QStyle& style, const QStyleOptionGroupBox& box, const QWidget& frame) {
    constexpr int kTopMargin = 3;  // Fusion's groupBoxTopMargin
    const QRect area = style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame, &frame);
    const int top = qMax(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), box.fontMetrics.height()) + kTopMargin;
    qDrawBorderPixmap(&painter, area.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), FusionFramePicture());
}

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setAccessibleName(title);
}

void DrawGroupFrame(QPainter& painter, const QRegion& dirty, const GroupFrame& frame) {
    const QRect area = frame.geometry();
    const QRegion pieces = dirty.intersected(area);
    if (pieces.isEmpty()) return;
    const QStyle& style = *frame.style();
    const bool fusion = IsFusion(&style);
    QStyleOptionGroupBox box = GroupBoxOption(frame);
    if (fusion) box.subControls &= ~QStyle::SC_GroupBoxFrame;  // drawn from the picture instead
    painter.save();
    // As QGroupBox's QStylePainter would start on the frame; it smooths
    // pixmaps, which shows in how Fusion's picture is stretched.
    painter.setPen(QPen(frame.palette().brush(frame.foregroundRole()), 1));
    painter.setBackground(frame.palette().brush(frame.backgroundRole()));
    painter.setFont(frame.font());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(area.topLeft());
    // Piece by piece, like the face's lines: a clip rectangle per piece
    // spares the painter a mask of the whole dirty region.
    for (const QRect& piece : pieces) {
        painter.setClipRect(piece.translated(-area.topLeft()));
        if (fusion) DrawFusionFrame(painter, style, box, frame);
        style.drawComplexControl(QStyle::CC_GroupBox, &box, &painter, &frame);
    }
    painter.restore();
}

}  // namespace vesk
