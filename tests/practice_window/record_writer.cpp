// Checks answers into a record for as long as it lives, and says on stdout after each one that
// it is committed: the record's crash test kills it with SIGKILL right after such a line.
//
//   record-writer FILE

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

#include "practice_record.h"
#include "record_answers.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: record-writer FILE\n");
        return 2;
    }
    kalvenor::PracticeRecord record(QString::fromLocal8Bit(argv[1]));
    if (!record.canSave() || !record.notice().isEmpty()) {
        std::fprintf(stderr, "record not usable: %s\n", qPrintable(record.notice()));
        return 1;
    }
    const auto round = record.beginRound({QDateTime::currentDateTime(), {1, 2, 3, 4}, 4242, 10});
    if (!round) {
        std::fprintf(stderr, "no round\n");
        return 1;
    }
    std::printf("round %lld begun\n", static_cast<long long>(*round));
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        if (!record.recordAnswer(*round, kalvenor::testing::NumberedAnswer(i))) {
            std::fprintf(stderr, "answer %d not written\n", i);
            return 1;
        }
        std::printf("answer %d committed\n", i);
        std::fflush(stdout);
    }
}
