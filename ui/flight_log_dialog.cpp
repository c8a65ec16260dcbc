#include "ui/flight_log_dialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "flight/level.h"
#include "ui/art.h"

namespace vesk {

QString LevelName(int level) {
    switch (level) {
        case kBeginner: return QStringLiteral("初級");
        case kIntermediate: return QStringLiteral("中級");
        case kAdvanced: return QStringLiteral("上級");
        default: return QString::number(level);
    }
}

QString OutcomeText(const TouchdownReport& outcome) {
    return outcome.Crash ? QStringLiteral("着陸失敗") : QStringLiteral("着陸成功");
}

QString SpeedText(const TouchdownReport& outcome) {
    return outcome.Unmeasurable ? QStringLiteral("計測不能") : QString::number(outcome.ShownSpeed);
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
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("flightLog"));
    setWindowTitle(QStringLiteral("飛行ログ"));
    setWindowIcon(PlanetIcon());
    auto* layout = new QVBoxLayout(this);

    if (flights.empty()) {
        layout->addWidget(new QLabel(QStringLiteral("まだ飛行していません。"), this));
    } else {
        auto* table = new QTableWidget(static_cast<int>(flights.size()), kColumns, this);
        table->setObjectName(QStringLiteral("flights"));
        table->setHorizontalHeaderLabels({QStringLiteral("日時"), QStringLiteral("レベル"), QStringLiteral("結果"),
                                          QStringLiteral("着陸速度"), QStringLiteral("得点"), QString()});
        table->verticalHeader()->hide();
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        int row = 0;
        for (std::size_t i = flights.size(); i-- > 0; ++row) {  // the newest first
            const LoggedFlight& flight = flights[i];
            table->setItem(row, kWhen, Cell(WhenText(flight.when)));
            table->setItem(row, kLevel, Cell(LevelName(flight.schedule.level)));
            table->setItem(row, kOutcome, Cell(OutcomeText(flight.outcome)));
            table->setItem(row, kSpeed, Cell(SpeedText(flight.outcome), right));
            table->setItem(row, kScore, Cell(flight.outcome.Crash ? QStringLiteral("-")
                                                                   : QString::number(flight.outcome.Score), right));
            auto* replay = new QPushButton(QStringLiteral("リプレイ"), table);
            replay->setObjectName(QStringLiteral("replay%1").arg(i));
            replay->setAccessibleName(QStringLiteral("リプレイ %1 %2 %3")
                                          .arg(WhenText(flight.when), LevelName(flight.schedule.level),
                                               OutcomeText(flight.outcome)));
            replay->setEnabled(canReplay && flight.schedule.height == replayHeight);
            connect(replay, &QPushButton::clicked, this, [this, i] {
                chosen_ = i;
                accept();
            });
            table->setCellWidget(row, kReplay, replay);
        }
        table->resizeColumnsToContents();
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        table->setFixedWidth(table->horizontalHeader()->length() + table->frameWidth() * 2 +
                             table->verticalScrollBar()->sizeHint().width());
        table->setMinimumHeight(table->horizontalHeader()->height() + table->frameWidth() * 2 +
                                table->verticalHeader()->defaultSectionSize() * 10);
        layout->addWidget(table);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    close->setFocus();
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace vesk
