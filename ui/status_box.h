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

    void Clear();
    void Print(const QString& line);

    const QStringList& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QStringList lines_;
};

}  // namespace vesk
