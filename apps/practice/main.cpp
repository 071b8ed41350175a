#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "japanese_faces.h"
#include "kinds.h"
#include "practice_record.h"
#include "practice_request.h"
#include "practice_window.h"
#include "program_start.h"
#include "qt_texts.h"
#include "random_source.h"

namespace {

// Help, version and mistakes need no window system: the arguments are read before one is
// reached for.
kalvenor::ParsedPracticeArguments ReadArguments(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    kalvenor::NameProgram(QStringLiteral("kalvenor-practice"));
    return kalvenor::ParsePracticeArguments(QCoreApplication::arguments());
}

// Opens the record once the window has first been painted: the record is checked whole as it
// opens, which on some years of practice takes longer than the window does to appear. Whatever
// needs the record before then (a round from the command line) opens it itself.
class OpenAfterFirstPaint : public QObject {
  public:
    explicit OpenAfterFirstPaint(kalvenor::PracticeRecord& record) : record_(record) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued behind the paint's own flush to the screen.
            QTimer::singleShot(0, this, [this] { record_.open(); });
        }
        return false;
    }

  private:
    kalvenor::PracticeRecord& record_;
};

// The first of the Japanese faces that is installed, alone. With further faces named, Qt asks
// fontconfig for the fallbacks of each before it draws any text, once for every script a line
// holds (kana, kanji and Latin apart), which was a tenth of the window's start; with one face it
// asks only for a character the face lacks, which the choosing screen has none of.
void UseFirstJapaneseFace() {
    kalvenor::UseJapaneseFaces();
    for (const QString& face : kalvenor::JapaneseFaces()) {
        if (QFontDatabase::hasFamily(face)) {
            QFont font = QGuiApplication::font();
            font.setFamilies({face});
            QGuiApplication::setFont(font);
            return;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const kalvenor::ParsedPracticeArguments parsed = ReadArguments(argc, argv);
    if (!parsed.request) {
        kalvenor::Print(parsed.exit.status == 0 ? stdout : stderr, parsed.exit.text);
        return parsed.exit.status;
    }
    if (!kalvenor::HasScreen()) {
        kalvenor::Print(stderr,
                        QStringLiteral("kalvenor-practice: no display to open the window on (see "
                                       "--help)\n"));
        return 1;
    }

    QApplication app(argc, argv);
    kalvenor::NameProgram(QStringLiteral("kalvenor-practice"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KALVENOR_PRACTICE_APP_ID));
    kalvenor::UseJapaneseQtTexts();
    UseFirstJapaneseFace();

    kalvenor::PracticeRecord record(kalvenor::PracticeRecord::defaultPath(),
                                    kalvenor::PracticeRecord::Sync::Disk,
                                    kalvenor::PracticeRecord::Opening::OnFirstUse);
    auto numbers = kalvenor::RandomSource::SeededFromClock();
    kalvenor::PracticeWindow window(&record, numbers);
    OpenAfterFirstPaint opener(record);
    window.installEventFilter(&opener);
    window.show();
    if (const auto& round = parsed.request->round) {
        kalvenor::RoundChoice choice = *round;
        if (!parsed.request->numberGiven) {
            choice.number = kalvenor::sheets::DrawSheetNumber(numbers);
        }
        window.startRound(choice);
    }
    return QApplication::exec();
}
