#pragma once

#include <QWidget>

class QChartView;
class QLabel;
class QTableView;

namespace kalvenor {

class PracticeRecord;
class RoundsModel;

// 記録: the past rounds, newest first, as a table (date, kinds, number, score, time, hints), and
// under it the score of each finished round over time and the share right per kind. What the
// record has to say — a file moved aside, a folder it cannot save to — stands above the table.
class RecordView : public QWidget {
    Q_OBJECT

  public:
    explicit RecordView(PracticeRecord& record, QWidget* parent = nullptr);
    ~RecordView() override;

    // Reads the record again, for a view kept open across rounds.
    void reload();

  private:
    PracticeRecord& record_;
    QLabel* notice_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableView* table_ = nullptr;
    RoundsModel* model_ = nullptr;
    QChartView* scoreChart_ = nullptr;
    QChartView* kindChart_ = nullptr;
};

}  // namespace kalvenor
