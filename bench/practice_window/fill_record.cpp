// Writes a practice record of ROUNDS rounds to FILE, for the start-up benchmark's data folder.
//
//   fill-record FILE ROUNDS

#include <QCoreApplication>

#include <cstdio>

#include "filled_record.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const int rounds = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (rounds < 1) {
        std::fputs("usage: fill-record FILE ROUNDS\n", stderr);
        return 2;
    }
    if (!kalvenor::bench::FillRecord(QString::fromLocal8Bit(argv[1]), rounds)) {
        std::fputs("fill-record: the record could not be written\n", stderr);
        return 1;
    }
    return 0;
}
