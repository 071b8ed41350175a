// The 記録 view over a real record file: the rounds in its table as a student reads them, both
// charts drawn from the same rounds, and what the record has to say shown above them.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "practice_record.h"
#include "record_view.h"

using namespace kalvenor;

namespace {

// Start times of the three rounds built in init; their epoch milliseconds are the score chart's x
// values.
const QDateTime kAprilStart(QDate(2026, 4, 20), QTime(16, 30));
const QDateTime kMayStart(QDate(2026, 5, 3), QTime(14, 5));
const QDateTime kUnfinishedStart(QDate(2026, 5, 4), QTime(9, 0));

// A final answer with no hints at the given position and kind; only the verdict text tells right
// from wrong.
RecordedAnswer Standing(int position, int kind, bool right) {
    return {position,
            kind,
            QStringLiteral("x² − 9 = 0"),
            QStringLiteral("±3"),
            right ? QStringLiteral("正解") : QStringLiteral("ちがいます"),
            true,
            0};
}

QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

QStringList Headers(const QTableView* table) {
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    }
    return headers;
}

// Returns null unless the named chart view exists, has the given title and holds exactly one
// series, so a wrong title or an extra series fails the QVERIFY at the call site.
template <typename Series>
Series* OnlySeries(const QWidget& view, const char* name, const QString& title) {
    auto* chart = view.findChild<QChartView*>(QLatin1String(name));
    if (!chart || chart->chart()->title() != title || chart->chart()->series().size() != 1) {
        return nullptr;
    }
    return qobject_cast<Series*>(chart->chart()->series().front());
}

}  // namespace

class RecordViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void roundsAndChartsShowTheRecord();
    void reloadShowsANewRound();
    void noticeStandsAboveTheRecord();

  private:
    // dir_ outlives record_: cleanup resets the record first so its file is closed before the
    // folder is removed.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<PracticeRecord> record_;
};

// April: 7 of 10 right in kind 1. May: 4 of 5 right over kinds 1 and 2. A round begun the next
// morning and left after one right answer.
void RecordViewTest::init() {
    // A fresh folder and record for each test function.
    dir_ = std::make_unique<QTemporaryDir>();
    record_ = std::make_unique<PracticeRecord>(dir_->filePath(QStringLiteral("record.sqlite")));
    QVERIFY(record_->canSave());

    // Number 12 and count 10 are what the table later shows as "000012" and "7 / 10".
    const auto april = record_->beginRound({kAprilStart, {1}, 12, 10});
    QVERIFY(april);
    for (int position = 0; position < 10; ++position) {
        QVERIFY(record_->recordAnswer(*april, Standing(position, 1, position < 7)));
    }
    QVERIFY(record_->finishRound(*april, 245000));

    const auto may = record_->beginRound({kMayStart, {1, 2}, 4242, 5});
    QVERIFY(may);
    for (int position = 0; position < 5; ++position) {
        // Kinds go 1, 2, 1, 2, 1 by position and only position 3 (kind 2) is wrong, so kind 1
        // scores 3 of 3 and kind 2 scores 1 of 2 here.
        QVERIFY(record_->recordAnswer(*may, Standing(position, position % 2 + 1, position != 3)));
    }
    QVERIFY(record_->finishRound(*may, 185000));

    // Never finished, so it has no time or final score.
    const auto unfinished = record_->beginRound({kUnfinishedStart, {2}, 999999, 10});
    QVERIFY(unfinished);
    QVERIFY(record_->recordAnswer(*unfinished, Standing(0, 2, true)));
}

void RecordViewTest::cleanup() {
    record_.reset();
    dir_.reset();
}

void RecordViewTest::roundsAndChartsShowTheRecord() {
    RecordView view(*record_);
    auto* table = view.findChild<QTableView*>(QStringLiteral("rounds"));
    QVERIFY(table);
    QCOMPARE(Headers(table).mid(0, 5),
             (QStringList{QStringLiteral("日付"), QStringLiteral("種類"), QStringLiteral("番号"),
                          QStringLiteral("得点"), QStringLiteral("時間")}));
    QCOMPARE(table->model()->rowCount(), 3);
    // Newest first.
    QCOMPARE(Cell(table, 0, 2), QStringLiteral("999999"));
    // The unfinished round shows its answers so far against its count, marked as unfinished.
    QCOMPARE(Cell(table, 0, 3), QStringLiteral("1 / 10（途中）"));
    const QStringList may = {QStringLiteral("2026/05/03 14:05"), QStringLiteral("1・2"),
                             QStringLiteral("004242"), QStringLiteral("4 / 5"),
                             QStringLiteral("3分05秒")};
    const QStringList april = {QStringLiteral("2026/04/20 16:30"), QStringLiteral("1"),
                               QStringLiteral("000012"), QStringLiteral("7 / 10"),
                               QStringLiteral("4分05秒")};
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(Cell(table, 1, column), may[column]);
        QCOMPARE(Cell(table, 2, column), april[column]);
    }
    // The notice stays hidden while the record can save.
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("notice"))->isHidden());

    // The finished rounds, oldest first, out of 100; the unfinished one has no score yet.
    auto* line = OnlySeries<QLineSeries>(view, "scoreChart", QStringLiteral("得点の移り変わり"));
    QVERIFY(line);
    // 70 and 80 are 7 of 10 and 4 of 5 as percentages.
    QCOMPARE(line->points(), (QList<QPointF>{{qreal(kAprilStart.toMSecsSinceEpoch()), 70},
                                             {qreal(kMayStart.toMSecsSinceEpoch()), 80}}));

    // Every standing answer: kind 1 right 10 times of 13, kind 2 twice of 3.
    auto* bars = OnlySeries<QBarSeries>(view, "kindChart", QStringLiteral("種類ごとの正答率"));
    QVERIFY(bars);
    QCOMPARE(bars->barSets().size(), 1);
    const QBarSet* share = bars->barSets().front();
    QCOMPARE(share->count(), 2);
    // 10 of 13 ≈ 76.9 and 2 of 3 ≈ 66.7, rounded to whole percentages.
    QCOMPARE(share->at(0), 77.0);
    QCOMPARE(share->at(1), 67.0);
    auto* kinds = qobject_cast<QBarCategoryAxis*>(bars->attachedAxes().value(0));
    QVERIFY(kinds);
    QCOMPARE(kinds->count(), 2);
    QCOMPARE(kinds->at(0), QStringLiteral("x²+bx+c<br>整数解"));
    QCOMPARE(kinds->at(1), QStringLiteral("x²+bx+c<br>解の公式"));
}

void RecordViewTest::reloadShowsANewRound() {
    RecordView view(*record_);
    const QDateTime june(QDate(2026, 6, 1), QTime(10, 0));
    const auto round = record_->beginRound({june, {3}, 5, 1});
    QVERIFY(round);
    QVERIFY(record_->recordAnswer(*round, Standing(0, 3, true)));
    QVERIFY(record_->finishRound(*round, 30000));
    // reload picks up the round written after the view was built.
    view.reload();

    auto* table = view.findChild<QTableView*>(QStringLiteral("rounds"));
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(Cell(table, 0, 2), QStringLiteral("000005"));
    QCOMPARE(Cell(table, 0, 4), QStringLiteral("30秒"));
    auto* line = OnlySeries<QLineSeries>(view, "scoreChart", QStringLiteral("得点の移り変わり"));
    QVERIFY(line);
    QCOMPARE(line->count(), 3);
    // One right of one scores 100.
    QCOMPARE(line->at(2), QPointF(qreal(june.toMSecsSinceEpoch()), 100));
    auto* bars = OnlySeries<QBarSeries>(view, "kindChart", QStringLiteral("種類ごとの正答率"));
    QVERIFY(bars);
    // Kind 3 adds a third bar, at 100.
    QCOMPARE(bars->barSets().front()->count(), 3);
    QCOMPARE(bars->barSets().front()->at(2), 100.0);
}

void RecordViewTest::noticeStandsAboveTheRecord() {
    // A data folder that is a regular file: nothing can be saved there, even by root.
    QFile blocker(dir_->filePath(QStringLiteral("data")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PracticeRecord unsaved(dir_->filePath(QStringLiteral("data/record.sqlite")));
    RecordView view(unsaved);
    auto* notice = view.findChild<QLabel*>(QStringLiteral("notice"));
    QVERIFY(notice);
    QVERIFY(!notice->isHidden());
    QVERIFY2(notice->text().startsWith(QStringLiteral("記録を保存できません")),
             qPrintable(notice->text()));
    // The description repeats the text so a screen reader reads the same notice.
    QCOMPARE(notice->accessibleDescription(), notice->text());
    QCOMPARE(view.findChild<QTableView*>(QStringLiteral("rounds"))->model()->rowCount(), 0);
}

QTEST_MAIN(RecordViewTest)
#include "record_view_test.moc"
