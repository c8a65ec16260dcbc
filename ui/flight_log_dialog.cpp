#include "ui/flight_log_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "flight/level.h"
#include "ui/art.h"
#include "ui/translation.h"

namespace vesk {

Text LevelName(int level) {
    switch (level) {
        case kBeginner: return VESK_TEXT("MainWindow", "初級");
        case kIntermediate: return VESK_TEXT("MainWindow", "中級");
        case kAdvanced: return VESK_TEXT("MainWindow", "上級");
        default: return Text(QString::number(level).toStdU16String());
    }
}

Text OutcomeText(const TouchdownReport& outcome) {
    return outcome.Crash ? VESK_TEXT("FlightLog", "着陸失敗") : VESK_TEXT("FlightLog", "着陸成功");
}

Text SpeedText(const TouchdownReport& outcome) {
    return outcome.Unmeasurable ? Text(VESK_TEXT("FlightLog", "計測不能"))
                                : Text(QString::number(outcome.ShownSpeed).toStdU16String());
}

namespace {

enum Column { kWhen, kLevel, kOutcome, kSpeed, kScore, kReplay, kColumns };

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

QString WhenText(const std::string& when) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(when), Qt::ISODate);
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString::fromStdString(when);
}

}  // namespace

FlightLogDialog::FlightLogDialog(const std::vector<LoggedFlight>& flights, bool canReplay, int replayHeight,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      flights_(flights) {
    setObjectName(QStringLiteral("flightLog"));
    SetWindowTitle(this, VESK_TEXT("FlightLog", "飛行ログ"));
    setWindowIcon(PlanetIcon());
    auto* layout = new QVBoxLayout(this);

    if (flights.empty()) {
        layout->addWidget(SetText(new QLabel(this), VESK_TEXT("FlightLog", "まだ飛行していません。")));
    } else {
        table_ = new QTableWidget(static_cast<int>(flights.size()), kColumns, this);
        table_->setObjectName(QStringLiteral("flights"));
        table_->verticalHeader()->hide();
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        int row = 0;
        for (std::size_t i = flights.size(); i-- > 0; ++row) {  // the newest first
            const LoggedFlight& flight = flights[i];
            table_->setItem(row, kWhen, Cell(WhenText(flight.when)));
            table_->setItem(row, kLevel, Cell(QString()));
            table_->setItem(row, kOutcome, Cell(QString()));
            table_->setItem(row, kSpeed, Cell(QString(), right));
            table_->setItem(row, kScore, Cell(flight.outcome.Crash ? QStringLiteral("-")
                                                                    : QString::number(flight.outcome.Score), right));
            auto* replay = new QPushButton(table_);
            SetText(replay, VESK_TEXT("FlightLog", "リプレイ"));
            replay->setObjectName(QStringLiteral("replay%1").arg(i));
            replay->setEnabled(canReplay && flight.schedule.height == replayHeight);
            connect(replay, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            table_->setCellWidget(row, kReplay, replay);
        }
        table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layout->addWidget(table_);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    SetText(close, VESK_TEXT("FlightLog", "閉じる"));
    close->setDefault(true);
    close->setFocus();
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowTexts();
}

// The table's words in the current language, and its width to fit them.
void FlightLogDialog::ShowTexts() {
    if (table_ == nullptr) return;
    table_->setHorizontalHeaderLabels({Tr(VESK_TEXT("FlightLog", "日時")), Tr(VESK_TEXT("FlightLog", "レベル")),
                                       Tr(VESK_TEXT("FlightLog", "結果")), Tr(VESK_TEXT("FlightLog", "着陸速度")),
                                       Tr(VESK_TEXT("FlightLog", "得点")), QString()});
    int row = 0;
    for (std::size_t i = flights_.size(); i-- > 0; ++row) {
        const LoggedFlight& flight = flights_[i];
        table_->item(row, kLevel)->setText(Translated(LevelName(flight.schedule.level)));
        table_->item(row, kOutcome)->setText(Translated(OutcomeText(flight.outcome)));
        table_->item(row, kSpeed)->setText(Translated(SpeedText(flight.outcome)));
        table_->cellWidget(row, kReplay)
            ->setAccessibleName(Translated(Text(VESK_TEXT("FlightLog", "リプレイ %1 %2 %3"),
                                                {WhenText(flight.when).toStdU16String(),
                                                 LevelName(flight.schedule.level), OutcomeText(flight.outcome)})));
    }
    table_->resizeColumnsToContents();
    table_->setFixedWidth(table_->horizontalHeader()->length() + table_->frameWidth() * 2 +
                          table_->verticalScrollBar()->sizeHint().width());
    table_->setMinimumHeight(table_->horizontalHeader()->height() + table_->frameWidth() * 2 +
                             table_->verticalHeader()->defaultSectionSize() * 10);
}

void FlightLogDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        ShowTexts();
    }
}

}  // namespace vesk
