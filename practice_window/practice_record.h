#pragma once

#include <QDateTime>
#include <QString>

class QSqlError;

#include <cstdint>
#include <optional>
#include <vector>

namespace kalvenor {

// One answer as checked: committed to the file the moment it is checked.
struct RecordedAnswer {
    int position = 0;  // 0-based place of the problem in its round
    int kind = 0;      // the kind's number (sheets/kinds.h)
    QString question;  // the equation as plain text, "2x² + 3x − 5 = 0"
    QString typed;     // what the student typed, as typed
    QString verdict;  // "正解", "もう少し", "ちがいます", "読み取れません", or "解き方を見た"
    bool final = false;  // true when this answer stands (正解/ちがいます/solution shown)
    int hints = 0;       // hints shown for this problem so far

    bool operator==(const RecordedAnswer&) const = default;
};

struct RoundStart {
    QDateTime started;         // local time
    std::vector<int> kinds;    // kind numbers
    std::uint32_t number = 1;  // 練習番号 1…999999
    int count = 10;            // problems in the round
};

struct RoundSummary {
    qint64 id = 0;
    QDateTime started;
    std::vector<int> kinds;
    std::uint32_t number = 1;
    int count = 0;
    int correct = 0;          // problems whose standing answer is 正解
    qint64 milliseconds = 0;  // time spent, up to the last checked answer when unfinished
    int hints = 0;
    bool finished = false;
};

struct KindShare {
    int kind;
    int answered;
    int correct;
};  // over every standing answer

// An answer as it was kept, read back for a round.
struct StoredAnswer {
    RecordedAnswer answer;
    QDateTime checked;  // when it was committed
};

// Every round and every checked answer of the practice program, kept in one SQLite file. Each
// write is its own transaction, committed with a full sync before it returns, so that a program
// killed at any moment keeps every answer it had checked.
class PracticeRecord {
  public:
    // Opens (or creates) the record file at `path`. A file that is broken, not ours (foreign
    // schema) or from a newer version (PRAGMA user_version greater than ours) is renamed aside
    // (e.g. "record.sqlite.broken-20261213-071500", ".foreign-…", ".newer-…") and a new record is
    // started; notice() then says so in one Japanese sentence. If the folder cannot be written,
    // canSave() is false, notice() says so, and every write returns false without crashing.
    //
    // `sync` says how far each commit reaches before it returns: the disk, which outlives a
    // power cut, or only the operating system, which outlives the program being killed but not
    // the machine — quicker, for filling records in tests and benchmarks.
    enum class Sync { Disk, System };
    // When the file is opened and checked whole, which takes a while for a long record: at once,
    // or at the first call that needs it (or open()), so that a program can show its window
    // first.
    enum class Opening { Now, OnFirstUse };
    explicit PracticeRecord(const QString& path, Sync sync = Sync::Disk,
                            Opening opening = Opening::Now);
    ~PracticeRecord();
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    // The file in the user's data folder (QStandardPaths::AppDataLocation)/record.sqlite
    static QString defaultPath();
    // The schema this program writes; a file with a greater PRAGMA user_version is left alone.
    static constexpr int kSchemaVersion = 1;

    // Opens the file as the constructor describes, if that has not been done yet.
    void open();

    bool canSave() const;
    QString notice() const;  // empty when nothing to tell; also set when a write fails
    // Where a file that could not be used was moved to, or empty.
    QString movedAsidePath() const;

    std::optional<qint64> beginRound(const RoundStart& round);
    bool recordAnswer(qint64 round, const RecordedAnswer& answer);  // one transaction, committed
    bool finishRound(qint64 round, qint64 milliseconds);

    std::vector<RoundSummary> rounds() const;  // newest first
    std::vector<KindShare> shareByKind() const;
    // The answers of one round in the order they were checked.
    std::vector<StoredAnswer> answers(qint64 round) const;

  private:
    enum class FileState { Usable, Broken, Foreign, Newer, Unavailable };

    void openOnFirstUse() const;
    void openForReading();
    bool openConnection(QSqlError* error = nullptr);
    void closeConnection();
    FileState inspect(QString& reason);
    bool createSchema();
    bool moveAside(const QString& label);
    void cannotSave(const QString& why);
    // Says in notice() when a write that should have worked did not; returns `ok`.
    bool reportWrite(bool ok);

    QString path_;
    Sync sync_;
    QString connection_;
    bool opened_ = false;
    bool open_ = false;
    bool readOnly_ = false;
    bool canSave_ = false;
    QString notice_;
    QString movedAside_;
};

}  // namespace kalvenor
