#pragma once

// Stands in for the practice record until the SQLite store lands: the same interface, kept in
// memory for the run. This folder goes when the real one is merged.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvenor {

struct RecordedAnswer {
    int position = 0;
    int kind = 0;
    QString question;
    QString typed;
    QString verdict;
    bool final = false;
    int hints = 0;
};

struct RoundStart {
    QDateTime started;
    std::vector<int> kinds;
    std::uint32_t number = 1;
    int count = 10;
};

struct RoundSummary {
    qint64 id = 0;
    QDateTime started;
    std::vector<int> kinds;
    std::uint32_t number = 1;
    int count = 0;
    int correct = 0;
    qint64 milliseconds = 0;
    int hints = 0;
    bool finished = false;
};

struct KindShare {
    int kind;
    int answered;
    int correct;
};

class PracticeRecord {
  public:
    explicit PracticeRecord(const QString& path);
    ~PracticeRecord();
    static QString defaultPath();

    bool canSave() const;
    QString notice() const;

    std::optional<qint64> beginRound(const RoundStart& round);
    bool recordAnswer(qint64 round, const RecordedAnswer& answer);
    bool finishRound(qint64 round, qint64 milliseconds);

    std::vector<RoundSummary> rounds() const;
    std::vector<KindShare> shareByKind() const;

  private:
    struct Entry {
        qint64 round;
        RecordedAnswer answer;
    };

    std::vector<RoundSummary> rounds_;
    std::vector<Entry> answers_;
};

}  // namespace kalvenor
