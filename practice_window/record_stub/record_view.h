#pragma once

// Stands in for the record view until it lands; goes with this folder.

#include <QWidget>

class QTableWidget;

namespace kalvenor {

class PracticeRecord;

class RecordView : public QWidget {
    Q_OBJECT

  public:
    explicit RecordView(PracticeRecord& record, QWidget* parent = nullptr);
    void reload();

  private:
    PracticeRecord& record_;
    QTableWidget* table_ = nullptr;
};

}  // namespace kalvenor
