/*
 * Builds the flight log dialog from a session's table. With no rows it shows only the empty-log
 * text; otherwise it shows a read-only table with one row per flight and a replay button in the
 * last column. The constructor fills the untranslated cells (when, score) once. ShowTexts fills
 * the translated cells, headers and button names; the constructor calls it last, and changeEvent
 * calls it again after a language change. A replay button stores its flight's log index in chosen_
 * and accepts; the close button rejects and leaves chosen_ empty.
 */
#include "ui/flight_log_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/art.h"
#include "ui/translation.h"

namespace vesk {

namespace {

// kColumns is the column count, not a column: the table is created with that many.
enum Column { kWhen, kLevel, kOutcome, kSpeed, kScore, kReplay, kColumns };

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    // Enabled only, so cells can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

FlightLogDialog::FlightLogDialog(FlightLogTable table, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      log_(std::move(table)) {
    setObjectName(QStringLiteral("flightLog"));
    SetWindowTitle(this, log_.title.source);
    setWindowIcon(PlanetIcon());
    auto* layout = new QVBoxLayout(this);

    if (log_.rows.empty()) {
        layout->addWidget(SetText(new QLabel(this), log_.empty.source));
    } else {
        table_ = new QTableWidget(static_cast<int>(log_.rows.size()), kColumns, this);
        table_->setObjectName(QStringLiteral("flights"));
        table_->verticalHeader()->hide();
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        for (int row = 0; row < static_cast<int>(log_.rows.size()); ++row) {
            const FlightLogTable::Row& flight = log_.rows[static_cast<std::size_t>(row)];
            table_->setItem(row, kWhen, Cell(QString::fromStdU16String(flight.when)));
            // Level, outcome and speed start empty for ShowTexts to fill; ShowTexts dereferences
            // each row's items, so every cell must exist before it runs.
            table_->setItem(row, kLevel, Cell(QString()));
            table_->setItem(row, kOutcome, Cell(QString()));
            table_->setItem(row, kSpeed, Cell(QString(), right));
            table_->setItem(row, kScore, Cell(QString::fromStdU16String(flight.score), right));
            auto* replay = new QPushButton(table_);
            SetText(replay, log_.replay.source);
            replay->setObjectName(QStringLiteral("replay%1").arg(flight.index));
            replay->setEnabled(flight.replayable);
            // The flight's index in the log, which need not equal the table row; the button hands
            // it back through Chosen().
            const std::size_t index = flight.index;
            connect(replay, &QPushButton::clicked, this, [this, index] {
                chosen_ = index;
                accept();
            });
            table_->setCellWidget(row, kReplay, replay);
        }
        table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layout->addWidget(table_);
    }

    auto* buttons = new QDialogButtonBox(this);
    // Created without text; SetText then gives it the translatable close text.
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    SetText(close, log_.close.source);
    close->setDefault(true);
    close->setFocus();
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowTexts();
}

// The table's words in the current language, and its width to fit them.
void FlightLogDialog::ShowTexts() {
    // An empty log has no table, so there is nothing here to translate or size.
    if (table_ == nullptr) return;
    QStringList headers;
    for (const Text& header : log_.headers) headers << Translated(header);
    // One empty header for the replay column, after the log's own headers.
    headers << QString();
    table_->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < static_cast<int>(log_.rows.size()); ++row) {
        const FlightLogTable::Row& flight = log_.rows[static_cast<std::size_t>(row)];
        table_->item(row, kLevel)->setText(Translated(flight.level));
        table_->item(row, kOutcome)->setText(Translated(flight.outcome));
        table_->item(row, kSpeed)->setText(Translated(flight.speed));
        table_->cellWidget(row, kReplay)->setAccessibleName(Translated(flight.replayName));
    }
    table_->resizeColumnsToContents();
    // Header length plus both frame edges plus the always-shown vertical scroll bar, so every
    // column fits with horizontal scrolling turned off.
    table_->setFixedWidth(table_->horizontalHeader()->length() + table_->frameWidth() * 2 +
                          table_->verticalScrollBar()->sizeHint().width());
    // At least the header and ten rows at the default row height.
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
