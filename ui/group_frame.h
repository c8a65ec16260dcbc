// A titled frame around a group of controls, such as the LEVEL options. The
// frame widget only holds the controls (a screen reader reads it as a group
// named by its title); the widget under it draws the outline and the title,
// exactly as QGroupBox would in the current style, like its other outlines.
// Drawn that way, Fusion's frame needs none of the image plug-ins that
// QGroupBox makes Qt load before the first frame.
#pragma once

#include <QString>
#include <QWidget>

class QPainter;
class QRegion;

namespace vesk {

class GroupFrame : public QWidget {
public:
    GroupFrame(const QString& title, QWidget* parent);

    const QString& Title() const { return title_; }

private:
    QString title_;
};

// Draws frame's outline and title with the painter of its parent widget,
// inside the parent's dirty region.
void DrawGroupFrame(QPainter& painter, const QRegion& dirty, const GroupFrame& frame);

}  // namespace vesk
