/*
 * Lists every round from PracticeRecord in a three-column table of start time, sheet number and
 * score. The constructor calls reload(), which rebuilds every row from the record's current
 * rounds.
 */
#include "record_view.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "practice_record.h"
#include "sheet.h"

namespace kalvenor {

RecordView::RecordView(PracticeRecord& record, QWidget* parent) : QWidget(parent), record_(record) {
    auto* column = new QVBoxLayout(this);
    table_ = new QTableWidget(0, 3);
    table_->setAccessibleName(QStringLiteral("記録"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("日時"), QStringLiteral("番号"), QStringLiteral("得点")});
    table_->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table_);
    reload();
}

void RecordView::reload() {
    const auto rounds = record_.rounds();
    // Rows follow rounds(), newest first; setting the count first and then each cell lets a later
    // reload grow or shrink the table in place.
    table_->setRowCount(int(rounds.size()));
    for (int row = 0; row < int(rounds.size()); ++row) {
        const RoundSummary& round = rounds[std::size_t(row)];
        table_->setItem(
            row, 0,
            new QTableWidgetItem(round.started.toString(QStringLiteral("yyyy/MM/dd HH:mm"))));
        table_->setItem(
            row, 1,
            new QTableWidgetItem(QString::fromStdString(sheets::SheetNumberDigits(round.number))));
        table_->setItem(
            row, 2,
            new QTableWidgetItem(QStringLiteral("%1 / %2").arg(round.correct).arg(round.count)));
    }
}

}  // namespace kalvenor
