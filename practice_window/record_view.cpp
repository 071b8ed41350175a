/*
 * Shows the practice record in its own window: a heading with a summary line, a notice shown only
 * when there is one, a table of every round through RoundsModel, and two charts. The constructor
 * builds the widgets and the layout, then calls reload. reload reads the record again, resets the
 * model with rounds(), and turns the finished rounds into percentages, oldest first, for the
 * average and the score line. It then tears down and rebuilds both charts' series and axes.
 * Helpers in the anonymous namespace format scores, durations, kind captions and percentages.
 */
#include "record_view.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "kinds.h"
#include "practice_record.h"
#include "sheet.h"

namespace kalvenor {

namespace {

// The order fixes headerData, data and the column widths alike; kColumns is the count (6), so a
// new column goes before it.
enum Column { kDate, kKinds, kNumber, kScore, kTime, kHints, kColumns };

QString Score(const RoundSummary& round) {
    const QString score = QStringLiteral("%1 / %2").arg(round.correct).arg(round.count);
    // An unfinished round is marked, as in "7 / 10（途中）".
    return round.finished ? score : score + QStringLiteral("（途中）");
}

// "45秒", "3分05秒", "1時間02分": as a student reads a stopwatch.
QString Duration(qint64 milliseconds) {
    // Integer division drops the milliseconds: 185,000 ms is 185 s, which gives "3分05秒"; 3,725,000
    // ms gives "1時間02分", and the seconds are dropped once an hour is passed.
    const qint64 seconds = milliseconds / 1000;
    if (seconds < 60) {
        return QStringLiteral("%1秒").arg(seconds);
    }
    if (seconds < 3600) {
        return QStringLiteral("%1分%2秒")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1時間%2分")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QString KindCaption(int kind) {
    // FindKind can give null, and then the kind's number is shown instead; the caption's bytes are
    // read as UTF-8.
    const sheets::Kind* found = sheets::FindKind(kind);
    return found ? QString::fromUtf8(found->caption.data(), qsizetype(found->caption.size()))
                 : QStringLiteral("種類 %1").arg(kind);
}

// The kind's own caption over two lines, the left side of its equation closed up above its kind
// of roots ("ax²+bx+c", "解の公式"), so that four bars side by side keep their labels whole. Axis
// labels are rich text.
QString KindAxisLabel(int kind) {
    const QString caption = KindCaption(kind);
    const qsizetype equals = caption.indexOf(u'=');
    const qsizetype open = caption.indexOf(u'（');
    const qsizetype close = caption.indexOf(u'）');
    // Needs an '=' that is not the first character, a full-width opening parenthesis after it and
    // a closing one after that; otherwise the whole caption goes on one line.
    if (equals <= 0 || open <= equals || close <= open) {
        return caption.toHtmlEscaped();
    }
    // Only the text before the first '=' is kept, with its spaces removed, so "x + 1 " becomes
    // "x+1"; anything after the closing parenthesis is dropped.
    QString equation = caption.left(equals);
    equation.remove(u' ');
    // Each part is escaped on its own, so the <br> is the only markup left.
    return QStringLiteral("%1<br>%2")
        .arg(equation.toHtmlEscaped(), caption.mid(open + 1, close - open - 1).toHtmlEscaped());
}

int Percent(int part, int whole) {
    // Rounds half up: 7 of 9 gives (700 + 4) / 9 = 78. A whole of zero gives 0 rather than
    // dividing by zero.
    return whole > 0 ? (part * 100 + whole / 2) / whole : 0;
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    // One point above the application's default font size, not the chart's own title size.
    font.setPointSizeF(QFont().pointSizeF() + 1);
    chart->setTitleFont(font);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));
    return chart;
}

// 0 to 100, with no title: one turned on its side reads badly in Japanese. The format is
// printf's, in Latin-1 only.
QValueAxis* PercentAxis(const QString& format) {
    auto* axis = new QValueAxis;
    // The fixed range with six ticks puts a label every 20.
    axis->setRange(0, 100);
    axis->setTickCount(6);
    axis->setLabelFormat(format);
    return axis;
}

}  // namespace

// A read-only table model over its own copy of the summaries; rows keep the order they are given,
// and columns follow Column.
class RoundsModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRounds(std::vector<RoundSummary> rounds) {
        // The reset brackets the swap, so attached views drop their cached rows and selection
        // before the vector changes.
        beginResetModel();
        rounds_ = std::move(rounds);
        endResetModel();
    }
    const std::vector<RoundSummary>& rounds() const { return rounds_; }

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: a valid parent has no children.
        return parent.isValid() ? 0 : int(rounds_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : kColumns;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only horizontal display text is given; the vertical header is hidden.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        switch (section) {
            case kDate:
                return QStringLiteral("日付");
            case kKinds:
                return QStringLiteral("種類");
            case kNumber:
                return QStringLiteral("番号");
            case kScore:
                return QStringLiteral("得点");
            case kTime:
                return QStringLiteral("時間");
            case kHints:
                return QStringLiteral("ヒント");
        }
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The row bound is checked as well, so an index from before a reset yields nothing.
        if (!index.isValid() || index.row() >= int(rounds_.size())) {
            return {};
        }
        const RoundSummary& round = rounds_[std::size_t(index.row())];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
                case kDate:
                    return round.started.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
                case kKinds: {
                    QStringList kinds;
                    for (int kind : round.kinds) {
                        // Kind numbers only, joined as in "1・3"; the tooltip role below gives
                        // their captions, one line per kind.
                        kinds << QString::number(kind);
                    }
                    return kinds.join(u'・');
                }
                case kNumber:
                    return QString::fromStdString(sheets::SheetNumberDigits(round.number));
                case kScore:
                    return Score(round);
                case kTime:
                    return Duration(round.milliseconds);
                case kHints:
                    // Returned as a number, not text.
                    return round.hints;
            }
        } else if (role == Qt::ToolTipRole && index.column() == kKinds) {
            QStringList captions;
            for (int kind : round.kinds) {
                captions << QStringLiteral("%1. %2").arg(kind).arg(KindCaption(kind));
            }
            return captions.join(u'\n');
        } else if (role == Qt::TextAlignmentRole) {
            switch (index.column()) {
                case kDate:
                case kKinds:
                    return int(Qt::AlignLeft | Qt::AlignVCenter);
                case kNumber:
                case kHints:
                    return int(Qt::AlignCenter);
                default:
                    return int(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        // Any other role or column gives an empty value.
        return {};
    }

  private:
    std::vector<RoundSummary> rounds_;
};

RecordView::RecordView(PracticeRecord& record, QWidget* parent) : QWidget(parent), record_(record) {
    setWindowTitle(QStringLiteral("記録"));
    setObjectName(QStringLiteral("record"));

    auto* heading = new QLabel(QStringLiteral("記録"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setAccessibleName(QStringLiteral("お知らせ"));
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The selector matches this label by its object name only.
    notice_->setStyleSheet(QStringLiteral(
        "QLabel#notice { background: #fff6d5; color: #4a3b00; border: 1px solid #e3c766;"
        " border-radius: 4px; padding: 6px 10px; }"));

    model_ = new RoundsModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("rounds"));
    table_->setAccessibleName(QStringLiteral("これまでの練習"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Every row the same height and every column a width from the font: measuring ten thousand
    // rows for their contents would cost more than reading them.
    const QFontMetrics metrics(font());
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(metrics.height() + 10);
    QHeaderView* header = table_->horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    const auto width = [&](const QString& sample) {
        return metrics.horizontalAdvance(sample) + 28;
    };
    header->resizeSection(kDate, width(QStringLiteral("0000/00/00 00:00")));
    header->resizeSection(kKinds, width(QStringLiteral("1・2・3・4・5")));
    header->resizeSection(kNumber, width(QStringLiteral("000000")));
    // The score sample includes the unfinished mark, so the widest score fits.
    header->resizeSection(kScore, width(QStringLiteral("00 / 00（途中）")));
    header->resizeSection(kTime, width(QStringLiteral("00時間00分")));
    header->resizeSection(kHints, width(QStringLiteral("ヒント")));
    // The kinds take what is left: a round of every kind has the longest list.
    header->setSectionResizeMode(kKinds, QHeaderView::Stretch);

    const auto chartView = [this](const QString& name, const QString& title) {
        // The view takes ownership of the chart made by NewChart.
        auto* view = new QChartView(NewChart(title), this);
        view->setObjectName(name);
        view->setAccessibleName(title);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(320, 240);
        return view;
    };
    scoreChart_ = chartView(QStringLiteral("scoreChart"), QStringLiteral("得点の移り変わり"));
    kindChart_ = chartView(QStringLiteral("kindChart"), QStringLiteral("種類ごとの正答率"));

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addSpacing(16);
    // The summary takes the row's spare width and sits on the bottom edge, level with the larger
    // heading.
    top->addWidget(summary_, 1, Qt::AlignBottom);
    auto* charts = new QHBoxLayout;
    charts->setSpacing(12);
    charts->addWidget(scoreChart_, 1);
    charts->addWidget(kindChart_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(notice_);
    // The table and the charts share the spare height equally.
    layout->addWidget(table_, 1);
    layout->addLayout(charts, 1);

    resize(960, 720);
    // Last, because reload touches every widget created above.
    reload();
}

RecordView::~RecordView() = default;

void RecordView::reload() {
    QString notice = record_.notice();
    // The record's own notice wins; the fixed text appears only when the record gives none and
    // cannot save. An empty notice hides the label.
    if (notice.isEmpty() && !record_.canSave()) {
        notice = QStringLiteral("記録を保存できません。");
    }
    notice_->setText(notice);
    notice_->setAccessibleDescription(notice);
    notice_->setVisible(!notice.isEmpty());

    // The model keeps its own copy, so the table and the charts below read the same list from one
    // call to rounds().
    model_->setRounds(record_.rounds());
    const std::vector<RoundSummary>& rounds = model_->rounds();

    // The score of each finished round, oldest first; a round left unfinished has no score yet.
    QList<QPointF> points;
    points.reserve(qsizetype(rounds.size()));
    // rounds() is newest first, so walking it backwards gives the oldest-first order the line and
    // the axis padding need.
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) {
        if (round->finished) {
            // x is the start time in milliseconds since the epoch, as the date axis reads it, and
            // y is the percentage: 7 of 10 gives 70.
            points.append(QPointF(qreal(round->started.toMSecsSinceEpoch()),
                                  Percent(round->correct, round->count)));
        }
    }
    int total = 0;
    for (const QPointF& point : points) {
        total += int(point.y());
    }
    if (rounds.empty()) {
        summary_->setText(QStringLiteral("まだ記録がありません。練習をするとここに並びます。"));
    } else if (points.isEmpty()) {
        summary_->setText(QStringLiteral("練習 %1回").arg(rounds.size()));
    } else {
        // The average rounds half up: scores 70 and 85 give (155 + 1) / 2 = 78.
        summary_->setText(QStringLiteral("練習 %1回　　平均 %2点（100点満点）")
                              .arg(rounds.size())
                              .arg((total + int(points.size()) / 2) / int(points.size())));
    }

    QChart* score = scoreChart_->chart();
    // removeAllSeries deletes the old series, but removeAxis only releases each axis, so they are
    // deleted here before fresh ones are made.
    score->removeAllSeries();
    for (QAbstractAxis* axis : score->axes()) {
        score->removeAxis(axis);
        delete axis;
    }
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("得点"));
    line->replace(points);
    // Point markers show only up to 60 points, where they would still stand apart.
    line->setPointsVisible(points.size() <= 60);
    QPen pen(QColor(0x1f, 0x6f, 0xb5));
    pen.setWidthF(2);
    line->setPen(pen);
    score->addSeries(line);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("M/d"));
    time->setTickCount(5);
    if (points.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        // With no finished round the axis still spans the last seven days.
        time->setRange(now.addDays(-7), now);
    } else {
        // A single round still gets a day either side, so that its point is not on the edge.
        const qint64 first = qint64(points.front().x());
        const qint64 last = qint64(points.back().x());
        // The pad is a twentieth of the span but at least 12 hours: a span of 40 days pads 2 days
        // each side, while one lone point gets 12 hours each side.
        const qint64 pad = std::max<qint64>((last - first) / 20, 12 * 3600 * 1000);
        time->setRange(QDateTime::fromMSecsSinceEpoch(first - pad),
                       QDateTime::fromMSecsSinceEpoch(last + pad));
    }
    score->addAxis(time, Qt::AlignBottom);
    // Attached only after both the series and the axis are on the chart.
    line->attachAxis(time);
    QValueAxis* scoreAxis = PercentAxis(QStringLiteral("%d"));
    score->addAxis(scoreAxis, Qt::AlignLeft);
    line->attachAxis(scoreAxis);
    // Screen readers hear the count of finished rounds and the newest score.
    scoreChart_->setAccessibleDescription(points.isEmpty()
                                              ? QStringLiteral("終えた練習はまだありません")
                                              : QStringLiteral("%1回の練習、最後の得点 %2点")
                                                    .arg(points.size())
                                                    .arg(int(points.back().y())));

    QChart* kinds = kindChart_->chart();
    kinds->removeAllSeries();
    for (QAbstractAxis* axis : kinds->axes()) {
        kinds->removeAxis(axis);
        delete axis;
    }
    auto* share = new QBarSet(QStringLiteral("正答率"));
    share->setColor(QColor(0x3a, 0x9a, 0x6a));
    share->setBorderColor(QColor(0x2c, 0x7a, 0x53));
    QStringList categories;
    QStringList spoken;
    // One bar per kind, in the order shareByKind returns; the bars, labels and spoken text are
    // built in one loop, so they stay aligned.
    for (const KindShare& kind : record_.shareByKind()) {
        const int percent = Percent(kind.correct, kind.answered);
        share->append(percent);
        categories << KindAxisLabel(kind.kind);
        spoken << QStringLiteral("%1 %2%").arg(KindCaption(kind.kind)).arg(percent);
    }
    auto* bars = new QBarSeries;
    bars->append(share);
    bars->setLabelsVisible(true);
    // "@value" takes each bar's value, as in "78%".
    bars->setLabelsFormat(QStringLiteral("@value%"));
    bars->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    bars->setBarWidth(0.6);
    kinds->addSeries(bars);
    auto* kindAxis = new QBarCategoryAxis;
    kindAxis->append(categories);
    kinds->addAxis(kindAxis, Qt::AlignBottom);
    bars->attachAxis(kindAxis);
    // "%%" is printf's escape for a literal percent sign, so a tick reads "40%".
    QValueAxis* shareAxis = PercentAxis(QStringLiteral("%d%%"));
    kinds->addAxis(shareAxis, Qt::AlignLeft);
    bars->attachAxis(shareAxis);
    // Each kind with its percentage, joined with a Japanese comma, or a fixed line when no kind
    // has answers.
    kindChart_->setAccessibleDescription(spoken.isEmpty()
                                             ? QStringLiteral("答えた問題はまだありません")
                                             : spoken.join(QStringLiteral("、")));
}

}  // namespace kalvenor
