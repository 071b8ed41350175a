// The practice record against real SQLite files: what is written comes back after reopening, a
// writer killed with SIGKILL keeps every answer it reported committed, a file that cannot be used
// is moved aside whole with one notice, and a place that cannot be written is said so, not
// crashed on.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "practice_record.h"
#include "record_answers.h"

namespace kalvenor {

char* toString(const RecordedAnswer& answer) {
    return QTest::toString(
        QStringLiteral("{%1, kind %2, %3, typed %4, %5, %6, hints %7}")
            .arg(answer.position)
            .arg(answer.kind)
            .arg(answer.question, answer.typed, answer.verdict,
                 answer.final ? QStringLiteral("stands") : QStringLiteral("mendable"))
            .arg(answer.hints));
}

}  // namespace kalvenor

using namespace kalvenor;
using namespace kalvenor::testing;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Runs statements on a SQLite file through a connection of the test's own, as another program
// would.
bool RunSql(const QString& path, const QStringList& statements) {
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-side"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            ok = ok && query.exec(statement);
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-side"));
    return ok;
}

// A record with `rounds` rounds of ten answers each, as a student leaves it after some weeks.
void FillRecord(const QString& path, int rounds) {
    PracticeRecord record(path, PracticeRecord::Sync::System);
    QVERIFY(record.canSave());
    for (int r = 0; r < rounds; ++r) {
        const auto round = record.beginRound(
            {QDateTime::currentDateTime().addDays(r - rounds), {1, 2}, std::uint32_t(r + 1), 10});
        QVERIFY(round);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(record.recordAnswer(*round, NumberedAnswer(i)));
        }
        QVERIFY(record.finishRound(*round, 60000 + r));
    }
}

RecordedAnswer Answer(int position, int kind, const char* typed, const char* verdict, bool final,
                      int hints) {
    return {position,
            kind,
            QStringLiteral("x² + 2x − 15 = 0"),
            QString::fromUtf8(typed),
            QString::fromUtf8(verdict),
            final,
            hints};
}

const QString kCannotSave = QStringLiteral("記録を保存できません");

}  // namespace

class PracticeRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void roundsAndAnswersComeBackAfterReopening();
    void killedWriterKeepsEveryCommittedAnswer();
    void unusableFileIsMovedAside_data();
    void unusableFileIsMovedAside();
    void fileHeldByAnotherWriterIsLeftAlone();
    void placeThatCannotBeWritten_data();
    void placeThatCannotBeWritten();
};

void PracticeRecordTest::roundsAndAnswersComeBackAfterReopening() {
    QTemporaryDir dir;
    // The data folder does not exist before the first round.
    const QString path = dir.filePath(QStringLiteral("data/kalvenor/record.sqlite"));
    const QDateTime firstStart(QDate(2026, 5, 3), QTime(14, 5, 7, 123));
    const QDateTime secondStart = QDateTime::currentDateTime().addSecs(-90);
    const std::vector<RecordedAnswer> firstAnswers = {
        Answer(0, 1, "x = 3, −5", "もう少し", false, 1),
        Answer(0, 1, "ｘ＝３、－５", "正解", true, 1),
        Answer(1, 2, "", "解き方を見た", true, 2),
        Answer(2, 1, "x = −1 ± √3", "正解", true, 0),
    };
    const RecordedAnswer secondAnswer = Answer(0, 3, "x = 5", "ちがいます", true, 0);
    qint64 firstId = 0;
    qint64 secondId = 0;
    {
        PracticeRecord record(path);
        QVERIFY(record.canSave());
        QCOMPARE(record.notice(), QString());
        const auto first = record.beginRound({firstStart, {1, 2}, 4242, 3});
        const auto second = record.beginRound({secondStart, {3}, 7, 2});
        QVERIFY(first && second);
        firstId = *first;
        secondId = *second;
        for (const RecordedAnswer& answer : firstAnswers) {
            QVERIFY(record.recordAnswer(firstId, answer));
        }
        QVERIFY(record.recordAnswer(secondId, secondAnswer));
        QVERIFY(record.finishRound(firstId, 185000));
        QCOMPARE(record.notice(), QString());
        // A round that is not there takes no answer, and the record says it kept nothing.
        QVERIFY(!record.recordAnswer(secondId + 100, secondAnswer));
        QVERIFY(!record.finishRound(secondId + 100, 1));
        QVERIFY2(record.notice().contains(QStringLiteral("保存されていません")),
                 qPrintable(record.notice()));
    }

    PracticeRecord record(path);
    QVERIFY(record.canSave());
    QCOMPARE(record.notice(), QString());
    const std::vector<RoundSummary> rounds = record.rounds();
    QCOMPARE(rounds.size(), std::size_t(2));

    // Newest first: the round begun a minute and a half ago, left unfinished.
    const RoundSummary& second = rounds[0];
    QCOMPARE(second.id, secondId);
    QCOMPARE(second.started, secondStart);
    QCOMPARE(second.kinds, std::vector<int>({3}));
    QCOMPARE(second.number, 7u);
    QCOMPARE(second.count, 2);
    QCOMPARE(second.correct, 0);
    QVERIFY(!second.finished);
    // Its time runs up to its last checked answer.
    QVERIFY2(second.milliseconds >= 90000 && second.milliseconds < 150000,
             qPrintable(QString::number(second.milliseconds)));

    const RoundSummary& first = rounds[1];
    QCOMPARE(first.id, firstId);
    QCOMPARE(first.started, firstStart);
    QCOMPARE(first.kinds, std::vector<int>({1, 2}));
    QCOMPARE(first.number, 4242u);
    QCOMPARE(first.count, 3);
    QCOMPARE(first.correct, 2);  // the first problem mended to 正解, the third 正解
    QCOMPARE(first.hints, 3);    // one on the first problem (shown twice), two on the second
    QCOMPARE(first.milliseconds, qint64(185000));
    QVERIFY(first.finished);

    const std::vector<StoredAnswer> stored = record.answers(firstId);
    QCOMPARE(stored.size(), firstAnswers.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored[i].answer, firstAnswers[i]);
    }
    QCOMPARE(record.answers(secondId).size(), std::size_t(1));
    QCOMPARE(record.answers(secondId).front().answer, secondAnswer);

    // Standing answers only: the mendable もう少し does not count.
    const std::vector<KindShare> shares = record.shareByKind();
    QCOMPARE(shares.size(), std::size_t(3));
    QCOMPARE((std::tuple{shares[0].kind, shares[0].answered, shares[0].correct}),
             (std::tuple{1, 2, 2}));
    QCOMPARE((std::tuple{shares[1].kind, shares[1].answered, shares[1].correct}),
             (std::tuple{2, 1, 0}));
    QCOMPARE((std::tuple{shares[2].kind, shares[2].answered, shares[2].correct}),
             (std::tuple{3, 1, 0}));
}

// The writer is killed the moment it has said "answer N committed", again and again on the same
// file, so that most kills land inside the next answer's transaction.
void PracticeRecordTest::killedWriterKeepsEveryCommittedAnswer() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    const QRegularExpression committedLine(QStringLiteral("^answer (\\d+) committed$"));
    int run = 0;
    for (const int killAfter : {0, 3, 11, 40, 97}) {
        ++run;
        QProcess writer;
        writer.start(QStringLiteral(KALVENOR_RECORD_WRITER), {path});
        QVERIFY(writer.waitForStarted());
        int committed = -1;
        const auto readLines = [&] {
            while (writer.canReadLine()) {
                const auto match =
                    committedLine.match(QString::fromUtf8(writer.readLine()).trimmed());
                if (match.hasMatch()) {
                    committed = match.captured(1).toInt();
                }
            }
        };
        while (committed < killAfter) {
            QVERIFY2(writer.waitForReadyRead(20000), writer.readAllStandardError().constData());
            readLines();
        }
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // Whatever it managed to report before the signal landed was committed too.
        readLines();

        PracticeRecord record(path);
        QCOMPARE(record.notice(), QString());
        QCOMPARE(record.movedAsidePath(), QString());
        QVERIFY(record.canSave());
        const std::vector<RoundSummary> rounds = record.rounds();
        QCOMPARE(int(rounds.size()), run);
        const std::vector<StoredAnswer> stored = record.answers(rounds.front().id);
        // Every reported answer, and at most the one it was writing when killed.
        QVERIFY2(int(stored.size()) >= committed + 1 && int(stored.size()) <= committed + 2,
                 qPrintable(
                     QStringLiteral("reported %1, kept %2").arg(committed + 1).arg(stored.size())));
        for (int i = 0; i < int(stored.size()); ++i) {
            QCOMPARE(stored[std::size_t(i)].answer, NumberedAnswer(i));
        }
        // The sums the list shows agree with the answers kept.
        int right = 0;
        for (int position = 0; position < 10; ++position) {
            for (const StoredAnswer& answer : stored) {
                if (answer.answer.position == position && answer.answer.final &&
                    answer.answer.verdict == QStringLiteral("正解")) {
                    ++right;
                    break;
                }
            }
        }
        QCOMPARE(rounds.front().correct, right);
    }
}

void PracticeRecordTest::unusableFileIsMovedAside_data() {
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("label");  // empty: the file is used as it is

    QTest::newRow("random bytes") << "random"
                                  << "broken";
    QTest::newRow("a text file") << "text"
                                 << "broken";
    QTest::newRow("a record cut in half") << "half"
                                          << "broken";
    QTest::newRow("a record cut to its first 100 bytes") << "header"
                                                         << "broken";
    QTest::newRow("a record with a page overwritten") << "overwritten"
                                                      << "broken";
    QTest::newRow("another program's SQLite file") << "foreign"
                                                   << "foreign";
    QTest::newRow("an empty SQLite file with another's version") << "versioned"
                                                                 << "foreign";
    QTest::newRow("a record from a newer version") << "newer"
                                                   << "newer";
    QTest::newRow("an empty file") << "empty"
                                   << "";
}

void PracticeRecordTest::unusableFileIsMovedAside() {
    QFETCH(QString, make);
    QFETCH(QString, label);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));

    if (make == QLatin1String("random")) {
        QByteArray bytes(8192, '\0');
        QRandomGenerator generator(16);
        for (char& byte : bytes) {
            byte = char(generator.bounded(256));
        }
        QVERIFY(Write(path, bytes));
    } else if (make == QLatin1String("text")) {
        QVERIFY(Write(path, QStringLiteral("これは記録ではありません。\n").toUtf8()));
    } else if (make == QLatin1String("half") || make == QLatin1String("header") ||
               make == QLatin1String("overwritten")) {
        FillRecord(path, 60);
        QByteArray bytes = Bytes(path);
        QVERIFY(bytes.size() > 16 * 4096);
        if (make == QLatin1String("half")) {
            bytes.truncate(bytes.size() / 2);
        } else if (make == QLatin1String("header")) {
            bytes.truncate(100);
        } else {
            bytes.replace(3 * 4096, 4096, QByteArray(4096, '\x5a'));
        }
        QVERIFY(Write(path, bytes));
    } else if (make == QLatin1String("foreign")) {
        QVERIFY(RunSql(path, {QStringLiteral("CREATE TABLE notes (body TEXT)"),
                              QStringLiteral("INSERT INTO notes VALUES ('買い物')")}));
    } else if (make == QLatin1String("versioned")) {
        QVERIFY(RunSql(path, {QStringLiteral("PRAGMA user_version = 1")}));
    } else if (make == QLatin1String("newer")) {
        FillRecord(path, 2);
        QVERIFY(RunSql(
            path,
            {QStringLiteral("PRAGMA user_version = %1").arg(PracticeRecord::kSchemaVersion + 1)}));
    } else {
        QVERIFY(Write(path, QByteArray()));
    }
    const QByteArray before = Bytes(path);

    std::optional<qint64> round;
    {
        PracticeRecord record(path);
        if (label.isEmpty()) {
            QCOMPARE(record.movedAsidePath(), QString());
            QCOMPARE(record.notice(), QString());
        } else {
            const QString moved = record.movedAsidePath();
            QVERIFY2(QRegularExpression(QStringLiteral("^%1\\.%2-\\d{8}-\\d{6}$")
                                            .arg(QRegularExpression::escape(path), label))
                         .match(moved)
                         .hasMatch(),
                     qPrintable(moved));
            QCOMPARE(Bytes(moved), before);
            // One sentence that says where the old file now is and that practice goes on.
            const QString notice = record.notice();
            QVERIFY2(notice.contains(QDir::toNativeSeparators(moved)), qPrintable(notice));
            QVERIFY2(notice.contains(QStringLiteral("新しい記録を始めました")), qPrintable(notice));
            QCOMPARE(notice.count(u'。'), 1);
            // Nothing else made or left beside them but the open record's own log.
            QStringList files = QDir(dir.path()).entryList(QDir::Files);
            files.removeIf([](const QString& name) {
                return name == QLatin1String("record.sqlite-wal") ||
                       name == QLatin1String("record.sqlite-shm");
            });
            QCOMPARE(files,
                     (QStringList{QStringLiteral("record.sqlite"), QFileInfo(moved).fileName()}));
        }
        QVERIFY(record.canSave());
        QVERIFY(record.rounds().empty());
        round = record.beginRound({QDateTime::currentDateTime(), {2}, 123, 5});
        QVERIFY(round);
        QVERIFY(record.recordAnswer(*round, NumberedAnswer(2)));
    }

    // The new record is a good one: the next start neither moves it nor has anything to say.
    PracticeRecord again(path);
    QCOMPARE(again.notice(), QString());
    QCOMPARE(again.movedAsidePath(), QString());
    QCOMPARE(again.rounds().size(), std::size_t(1));
    QCOMPARE(again.answers(*round).front().answer, NumberedAnswer(2));
}

// A second copy of the program in the middle of a write makes the file busy, not broken: it must
// stay where it is, whole.
void PracticeRecordTest::fileHeldByAnotherWriterIsLeftAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    FillRecord(path, 3);
    const QByteArray before = Bytes(path);
    {
        QSqlDatabase holder =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        // Held so that not even reading is possible: what a failing read must be told from.
        QVERIFY(hold.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(hold.exec(QStringLiteral("UPDATE rounds SET count = count")));
        {
            PracticeRecord record(path);
            QVERIFY(!record.canSave());
            QCOMPARE(record.movedAsidePath(), QString());
            QVERIFY2(record.notice().startsWith(kCannotSave), qPrintable(record.notice()));
            QVERIFY(!record.beginRound({QDateTime::currentDateTime(), {1}, 1, 5}));
        }
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        hold.finish();
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("record.sqlite")});
    QCOMPARE(Bytes(path), before);
    PracticeRecord later(path);
    QVERIFY(later.canSave());
    QCOMPARE(later.rounds().size(), std::size_t(3));
}

void PracticeRecordTest::placeThatCannotBeWritten_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("rounds");  // what can still be read there

    // Refused to root as to anyone: a folder that is a regular file, and a system folder no file
    // can be made in.
    QTest::newRow("a folder that is a file") << "file" << 0;
    QTest::newRow("a folder files cannot be made in") << "proc" << 0;
    // Refused to anyone but root: the permissions of a folder holding a record.
    QTest::newRow("a read-only folder with a record") << "chmod" << 2;
}

void PracticeRecordTest::placeThatCannotBeWritten() {
    QFETCH(QString, place);
    QFETCH(int, rounds);
    QTemporaryDir dir;
    QString path;
    if (place == QLatin1String("file")) {
        QVERIFY(Write(dir.filePath(QStringLiteral("data")), "not a folder"));
        path = dir.filePath(QStringLiteral("data/kalvenor/record.sqlite"));
    } else if (place == QLatin1String("proc")) {
        path = QStringLiteral("/proc/record.sqlite");
    } else {
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("/record.sqlite");
        FillRecord(path, rounds);
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("run as root, whom the folder's permissions do not stop");
        }
    }
    const QByteArray before = Bytes(path);

    {
        PracticeRecord record(path);
        QVERIFY(!record.canSave());
        QVERIFY2(record.notice().startsWith(kCannotSave), qPrintable(record.notice()));
        QCOMPARE(record.movedAsidePath(), QString());
        QVERIFY(!record.beginRound({QDateTime::currentDateTime(), {1}, 1, 5}));
        QVERIFY(!record.recordAnswer(1, NumberedAnswer(0)));
        QVERIFY(!record.finishRound(1, 1000));
        QCOMPARE(int(record.rounds().size()), rounds);
    }
    QCOMPARE(Bytes(path), before);
    if (place == QLatin1String("chmod")) {
        QFile::setPermissions(dir.filePath(QStringLiteral("data")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QTEST_GUILESS_MAIN(PracticeRecordTest)
#include "practice_record_test.moc"
