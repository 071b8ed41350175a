#include "practice_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace kalvenor {
namespace {

const QString kDriver = QStringLiteral("QSQLITE");
const QString kRight = QStringLiteral("正解");

// "KLVR": marks a file as this program's record, so that another program's SQLite file that
// happens to sit at our path is told apart from ours whatever its user_version says.
constexpr qint64 kApplicationId = 0x4B4C5652;

// SQLite's own result codes, as QSQLITE hands them on in nativeErrorCode(); only these two say
// that the file itself is unusable, every other failure (busy, no permission, disk full) says
// nothing about what it holds and must never get it moved aside.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool SaysFileIsBroken(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Version 1. Times are milliseconds since 1970 UTC; a round's start keeps the clock's offset
// from UTC beside it, so that it is shown as the time the student saw, without a time-zone
// lookup per round.
// `rounds` keeps, beside what a round was started with, the sums the list of past rounds shows
// (correct, hints, last_checked), and `kind_totals` the standing answers per kind the chart
// shows; both are rewritten in the same transaction as every answer, so they can never disagree
// with `answers`, and the view reads one row per round and one per kind.
const char* const kSchema[] = {
    R"(CREATE TABLE rounds (
           id INTEGER PRIMARY KEY,
           started INTEGER NOT NULL,
           started_offset INTEGER NOT NULL,
           kinds TEXT NOT NULL,
           number INTEGER NOT NULL CHECK (number BETWEEN 1 AND 999999),
           count INTEGER NOT NULL CHECK (count >= 1),
           correct INTEGER NOT NULL DEFAULT 0,
           hints INTEGER NOT NULL DEFAULT 0,
           last_checked INTEGER,
           milliseconds INTEGER,
           finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1))
       ))",
    R"(CREATE TABLE answers (
           id INTEGER PRIMARY KEY,
           round INTEGER NOT NULL REFERENCES rounds (id) ON DELETE CASCADE,
           position INTEGER NOT NULL CHECK (position >= 0),
           kind INTEGER NOT NULL,
           question TEXT NOT NULL,
           typed TEXT NOT NULL,
           verdict TEXT NOT NULL,
           stands INTEGER NOT NULL CHECK (stands IN (0, 1)),
           hints INTEGER NOT NULL DEFAULT 0 CHECK (hints >= 0),
           checked INTEGER NOT NULL
       ))",
    R"(CREATE TABLE kind_totals (
           kind INTEGER PRIMARY KEY,
           answered INTEGER NOT NULL,
           correct INTEGER NOT NULL
       ))",
    "CREATE INDEX answers_by_round ON answers (round, position)",
};

QString KindsText(const std::vector<int>& kinds) {
    QStringList parts;
    for (int kind : kinds) {
        parts << QString::number(kind);
    }
    return parts.join(u',');
}

std::vector<int> KindsFromText(const QString& text) {
    std::vector<int> kinds;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        kinds.push_back(part.toInt());
    }
    return kinds;
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

PracticeRecord::PracticeRecord(const QString& path, Sync sync, Opening opening)
    : path_(path), sync_(sync) {
    static std::atomic<int> serial{0};
    connection_ = QStringLiteral("kalvenor-record-%1").arg(++serial);
    if (opening == Opening::Now) {
        open();
    }
}

// Called from the readers too: opening changes what the record can do, not what it holds.
void PracticeRecord::openOnFirstUse() const {
    if (!opened_) {
        const_cast<PracticeRecord*>(this)->open();
    }
}

void PracticeRecord::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        cannotSave(QStringLiteral("SQLite のドライバー（QSQLITE）が入っていません"));
        return;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        cannotSave(QStringLiteral("フォルダー %1 を作れません").arg(ShownPath(folder)));
        return;
    }

    QString reason;
    const FileState state = inspect(reason);
    if (state == FileState::Unavailable) {
        cannotSave(reason);
        openForReading();
        return;
    }
    if (state != FileState::Usable) {
        closeConnection();
        const QString label = state == FileState::Broken    ? QStringLiteral("broken")
                              : state == FileState::Foreign ? QStringLiteral("foreign")
                                                            : QStringLiteral("newer");
        if (!moveAside(label)) {
            cannotSave(
                QStringLiteral("使えない記録のファイル %1 を移せません").arg(ShownPath(path_)));
            return;
        }
        const QString why = state == FileState::Broken ? QStringLiteral("壊れていた")
                            : state == FileState::Foreign
                                ? QStringLiteral("このプログラムのものではなかった")
                                : QStringLiteral("新しい版のプログラムで作られていた");
        if (!openConnection()) {
            cannotSave(QStringLiteral("記録のファイル %1 を作れません").arg(ShownPath(path_)));
            return;
        }
        notice_ = QStringLiteral("記録のファイルが%1ので %2 として残し、新しい記録を始めました。")
                      .arg(why, ShownPath(movedAside_));
    }
    if (!createSchema()) {
        cannotSave(QStringLiteral("%1 に書き込めません").arg(ShownPath(path_)));
    }
}

PracticeRecord::~PracticeRecord() {
    closeConnection();
}

QString PracticeRecord::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/record.sqlite");
}

bool PracticeRecord::canSave() const {
    openOnFirstUse();
    return canSave_;
}

QString PracticeRecord::notice() const {
    openOnFirstUse();
    return notice_;
}

QString PracticeRecord::movedAsidePath() const {
    openOnFirstUse();
    return movedAside_;
}

void PracticeRecord::cannotSave(const QString& why) {
    canSave_ = false;
    notice_ = QStringLiteral("記録を保存できません（%1）。").arg(why);
}

void PracticeRecord::openForReading() {
    if (!QFileInfo::exists(path_)) {
        return;
    }
    closeConnection();
    readOnly_ = true;
    QString reason;
    // Whatever this finds, the file stays where it is: read this way it may only seem broken.
    if (inspect(reason) != FileState::Usable) {
        closeConnection();
    }
}

bool PracticeRecord::openConnection(QSqlError* error) {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    if (readOnly_) {
        // The log of a record needs files beside it that a read-only folder cannot take; as
        // immutable, SQLite reads the file alone and writes nothing, not even a lock.
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        db.setDatabaseName(path_);
        // Another copy of the program writing an answer holds the file for a moment only.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    }
    open_ = db.open();
    if (!open_) {
        if (error) {
            *error = db.lastError();
        }
        return false;
    }
    QSqlQuery query(db);
    // Per connection. FULL syncs the log at every commit, so that a committed answer outlives
    // the machine; OFF leaves the writing to the system, which outlives only the program.
    open_ =
        readOnly_ || (query.exec(QStringLiteral("PRAGMA foreign_keys = ON")) &&
                      query.exec(sync_ == Sync::Disk ? QStringLiteral("PRAGMA synchronous = FULL")
                                                     : QStringLiteral("PRAGMA synchronous = OFF")));
    if (!open_ && error) {
        *error = query.lastError();
    }
    return open_;
}

void PracticeRecord::closeConnection() {
    if (!QSqlDatabase::contains(connection_)) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

PracticeRecord::FileState PracticeRecord::inspect(QString& reason) {
    const bool existed = QFileInfo::exists(path_);
    QSqlError error;
    if (!openConnection(&error)) {
        if (SaysFileIsBroken(error)) {
            return FileState::Broken;
        }
        reason = QStringLiteral("%1 を開けません").arg(ShownPath(path_));
        return FileState::Unavailable;
    }
    if (!existed) {
        return FileState::Usable;
    }

    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    const auto failed = [&] {
        if (SaysFileIsBroken(query.lastError())) {
            return FileState::Broken;
        }
        reason = QStringLiteral("%1 を読めません").arg(ShownPath(path_));
        return FileState::Unavailable;
    };
    const auto number = [&](const char* sql, qint64& value) {
        if (!query.exec(QString::fromLatin1(sql)) || !query.next()) {
            return false;
        }
        value = query.value(0).toLongLong();
        return true;
    };

    qint64 applicationId = 0;
    qint64 version = 0;
    qint64 objects = 0;
    if (!number("PRAGMA application_id", applicationId) ||
        !number("PRAGMA user_version", version) ||
        !number("SELECT count(*) FROM sqlite_master", objects)) {
        return failed();
    }
    // A truncated or overwritten file often answers the header's questions and fails only on the
    // pages behind them.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        return failed();
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
        return FileState::Broken;
    }
    query.finish();

    if (applicationId == 0 && version == 0 && objects == 0) {
        return FileState::Usable;  // an empty file, as an interrupted first start leaves it
    }
    if (applicationId != kApplicationId) {
        return FileState::Foreign;
    }
    if (version > kSchemaVersion) {
        return FileState::Newer;
    }
    qint64 tables = 0;
    if (version < 1 ||
        !number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                "('rounds', 'answers', 'kind_totals')",
                tables) ||
        tables != 3) {
        return FileState::Broken;
    }
    return FileState::Usable;
}

bool PracticeRecord::moveAside(const QString& label) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path_, label, stamp);
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = QStringLiteral("%1.%2-%3-%4").arg(path_, label, stamp).arg(n);
    }
    if (!QFile::rename(path_, target)) {
        return false;
    }
    movedAside_ = target;
    // A journal belongs with the file it was written for: SQLite finds it again by the name.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = path_ + QLatin1String(suffix);
        if (QFileInfo::exists(companion)) {
            QFile::rename(companion, target + QLatin1String(suffix));
        }
    }
    return true;
}

bool PracticeRecord::createSchema() {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    qint64 version = 0;
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return false;
    }
    version = query.value(0).toLongLong();
    query.finish();

    // A write-ahead log: each answer's commit appends to it and syncs it once, where a rollback
    // journal would sync three times — a few milliseconds against twenty on a common disk, paid
    // at every checked answer. Set only here, on a file known to be ours.
    // Even a record that is already there is written once here (its own version set again), so
    // that a folder or file that refuses writes is found now, while the view can still say so,
    // and not at the first answer.
    bool ok = query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next() &&
              query.value(0).toString() == QLatin1String("wal");
    query.finish();
    ok = ok && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (ok && version == 0) {
        for (const char* statement : kSchema) {
            ok = ok && query.exec(QString::fromLatin1(statement));
        }
        ok = ok && query.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    }
    ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        query.exec(QStringLiteral("ROLLBACK"));
    }
    canSave_ = ok;
    return ok;
}

namespace {

// One write as one transaction: begun at once for writing, rolled back unless committed.
class WriteTransaction {
  public:
    explicit WriteTransaction(const QSqlDatabase& db) : query_(db) {
        begun_ = query_.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~WriteTransaction() {
        if (begun_ && !committed_) {
            query_.exec(QStringLiteral("ROLLBACK"));
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit() {
        committed_ = begun_ && query_.exec(QStringLiteral("COMMIT"));
        return committed_;
    }

  private:
    QSqlQuery query_;
    bool begun_ = false;
    bool committed_ = false;
};

bool Run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
    if (!query.prepare(sql)) {
        return false;
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query.exec();
}

}  // namespace

bool PracticeRecord::reportWrite(bool ok) {
    if (!ok) {
        notice_ = QStringLiteral("記録に書き込めなかったため、最後の操作は保存されていません。");
    }
    return ok;
}

std::optional<qint64> PracticeRecord::beginRound(const RoundStart& round) {
    openOnFirstUse();
    if (!canSave_) {
        return std::nullopt;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    if (!transaction.begun() ||
        !Run(query,
             QStringLiteral("INSERT INTO rounds (started, started_offset, kinds, number, count) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {round.started.toMSecsSinceEpoch(), round.started.offsetFromUtc(),
              KindsText(round.kinds), static_cast<qint64>(round.number), round.count})) {
        reportWrite(false);
        return std::nullopt;
    }
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    if (!reportWrite(transaction.commit())) {
        return std::nullopt;
    }
    return id;
}

bool PracticeRecord::recordAnswer(qint64 round, const RecordedAnswer& answer) {
    openOnFirstUse();
    if (!canSave_) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool written =
        transaction.begun() &&
        Run(query,
            QStringLiteral("INSERT INTO answers (round, position, kind, question, typed, verdict, "
                           "stands, hints, checked) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {round, answer.position, answer.kind, answer.question, answer.typed, answer.verdict,
             answer.final ? 1 : 0, answer.hints, now}) &&
        Run(query,
            QStringLiteral("UPDATE rounds SET "
                           "correct = (SELECT count(DISTINCT position) FROM answers "
                           "           WHERE round = ? AND stands AND verdict = ?), "
                           "hints = (SELECT coalesce(sum(most), 0) FROM "
                           "         (SELECT max(hints) AS most FROM answers WHERE round = ? "
                           "          GROUP BY position)), "
                           "last_checked = ? "
                           "WHERE id = ?"),
            {round, kRight, round, now, round}) &&
        query.numRowsAffected() == 1 &&
        (!answer.final ||
         Run(query,
             QStringLiteral("INSERT INTO kind_totals (kind, answered, correct) VALUES (?, 1, ?) "
                            "ON CONFLICT (kind) DO UPDATE SET answered = answered + 1, "
                            "correct = correct + excluded.correct"),
             {answer.kind, answer.verdict == kRight ? 1 : 0}));
    query.finish();
    return reportWrite(written && transaction.commit());
}

bool PracticeRecord::finishRound(qint64 round, qint64 milliseconds) {
    openOnFirstUse();
    if (!canSave_) {
        return false;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    const bool written =
        transaction.begun() &&
        Run(query, QStringLiteral("UPDATE rounds SET milliseconds = ?, finished = 1 WHERE id = ?"),
            {milliseconds, round}) &&
        query.numRowsAffected() == 1;
    query.finish();
    return reportWrite(written && transaction.commit());
}

std::vector<RoundSummary> PracticeRecord::rounds() const {
    openOnFirstUse();
    std::vector<RoundSummary> rounds;
    if (!open_) {
        return rounds;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT id, started, started_offset, kinds, number, count, correct, hints, "
            "last_checked, milliseconds, finished FROM rounds"))) {
        return rounds;
    }
    while (query.next()) {
        RoundSummary& round = rounds.emplace_back();
        round.id = query.value(0).toLongLong();
        const qint64 started = query.value(1).toLongLong();
        round.started =
            QDateTime::fromMSecsSinceEpoch(started, Qt::OffsetFromUTC, query.value(2).toInt());
        round.kinds = KindsFromText(query.value(3).toString());
        round.number = query.value(4).toUInt();
        round.count = query.value(5).toInt();
        round.correct = query.value(6).toInt();
        round.hints = query.value(7).toInt();
        round.finished = query.value(10).toInt() != 0;
        if (round.finished) {
            round.milliseconds = query.value(9).toLongLong();
        } else if (const QVariant last = query.value(8); !last.isNull()) {
            round.milliseconds = std::max<qint64>(0, last.toLongLong() - started);
        }
    }
    // Read in the table's own order and sorted here: an index on the start would cost a
    // look-up in the table for every round.
    std::ranges::sort(rounds, [](const RoundSummary& a, const RoundSummary& b) {
        const qint64 aStart = a.started.toMSecsSinceEpoch();
        const qint64 bStart = b.started.toMSecsSinceEpoch();
        return aStart != bStart ? aStart > bStart : a.id > b.id;
    });
    return rounds;
}

std::vector<KindShare> PracticeRecord::shareByKind() const {
    openOnFirstUse();
    std::vector<KindShare> shares;
    if (!open_) {
        return shares;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT kind, answered, correct FROM kind_totals ORDER BY kind"))) {
        return shares;
    }
    while (query.next()) {
        shares.push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()});
    }
    return shares;
}

std::vector<StoredAnswer> PracticeRecord::answers(qint64 round) const {
    openOnFirstUse();
    std::vector<StoredAnswer> answers;
    if (!open_) {
        return answers;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!Run(query,
             QStringLiteral("SELECT position, kind, question, typed, verdict, stands, hints, "
                            "checked FROM answers WHERE round = ? ORDER BY id"),
             {round})) {
        return answers;
    }
    while (query.next()) {
        StoredAnswer& stored = answers.emplace_back();
        stored.answer.position = query.value(0).toInt();
        stored.answer.kind = query.value(1).toInt();
        stored.answer.question = query.value(2).toString();
        stored.answer.typed = query.value(3).toString();
        stored.answer.verdict = query.value(4).toString();
        stored.answer.final = query.value(5).toInt() != 0;
        stored.answer.hints = query.value(6).toInt();
        stored.checked = QDateTime::fromMSecsSinceEpoch(query.value(7).toLongLong());
    }
    return answers;
}

}  // namespace kalvenor
