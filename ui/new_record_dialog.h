// The new-record dialog: congratulates, shows the score and asks for a name
// of at most seven code units, never cut inside a character. It only collects the
// name; the table is the flight's business. Only OK and Enter are offered,
// but however the dialog is closed (Escape, a window manager's close) the
// name typed is the answer, so a new score never stands beside the previous
// holder's name.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace vesk {

class NewRecordDialog : public QDialog {
    Q_OBJECT

public:
    NewRecordDialog(const QString& congratulation, const QString& scoreText, QWidget* parent = nullptr);

    QString Name() const;

private:
    QLineEdit* name_;
};

}  // namespace vesk
