// The status box under the gauges: cleared and printed into like a picture
// box, one line after another from its top-left corner.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vesk {

class StatusBox : public QWidget {
public:
    explicit StatusBox(QColor background, QWidget* parent = nullptr);

    // A tick clears the box and prints its line at once; the box repaints,
    // and a screen reader hears the new text, only when what it shows has
    // changed, not on every tick that prints the same.
    void Clear();
    void Print(const QString& line);

    const QStringList& Lines() const { return lines_; }
    // What it says, as a listener hears it: the lines without the blanks
    // that place them in the box.
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings the picture and the screen reader up to date with lines_.
    void Show();

    QColor background_;
    QStringList lines_;
    QStringList shown_;
    bool showQueued_ = false;
};

}  // namespace vesk
