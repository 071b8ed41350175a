// The yardstick for the drill's start-up: the same window, controls and texts built from plain Qt
// widgets as Qt sets them up by default, with no artwork, no icon, no drill behind the buttons and
// no choice of face: the labels are in Qt's default font at the drill's size, and fontconfig finds
// the Japanese glyphs by its fallback search. The caption is the one the build gives the drill.
// Whatever the drill costs beyond this window is the drill's own.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app_identity.h"
#include "layout.h"

namespace {

using namespace kalvenor;

// A question and answer of the kind the drill opens with.
const QString kQuestionText = QStringLiteral("χ2＋2χ－15＝0");
const QString kAnswerText = QStringLiteral("χ＝3 , －5");
constexpr int kLabelPointSize = 12;

void AddButton(QWidget& window, const QRect& geometry, const QString& caption) {
    auto* button = new QPushButton(caption, &window);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
}

QLabel* AddLabel(QWidget& window, const QRect& geometry, const QString& text = {}) {
    auto* label = new QLabel(text, &window);
    label->setGeometry(geometry);
    return label;
}

void MakePanelLabel(QLabel& label, const QPalette& palette, Qt::Alignment alignment) {
    QFont font = label.font();
    font.setPointSize(kLabelPointSize);
    label.setFont(font);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setAlignment(alignment);
    label.setTextFormat(Qt::PlainText);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QString::fromUtf8(identity::kCaption));
    QPalette palette = window.style()->standardPalette();
    palette.setColor(QPalette::Window, layout::kWindowGreen);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(layout::kClientSize);

    palette.setColor(QPalette::Window, layout::kPanelYellow);
    palette.setColor(QPalette::WindowText, layout::kPanelText);
    MakePanelLabel(*AddLabel(window, layout::kPanel), palette, Qt::AlignLeft | Qt::AlignTop);
    MakePanelLabel(*AddLabel(window, layout::kQuestion, kQuestionText), palette,
                   Qt::AlignLeft | Qt::AlignTop);
    MakePanelLabel(*AddLabel(window, layout::kAnswer, kAnswerText), palette,
                   Qt::AlignHCenter | Qt::AlignTop);
    AddLabel(window, layout::kTitle);
    AddLabel(window, layout::kFooter);
    AddButton(window, layout::kModeButton, QStringLiteral("mode【1】"));
    AddButton(window, layout::kQuestionButton, QStringLiteral("出題"));
    AddButton(window, layout::kCopyButton, QStringLiteral("コピー"));

    window.show();
    return QApplication::exec();
}
