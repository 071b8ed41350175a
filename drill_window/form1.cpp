#include "form1.h"

#include <QEvent>
#include <QLabel>

#include "app_identity.h"
#include "drill_button.h"
#include "label_font.h"
#include "layout.h"
#include "panel_label.h"
#include "picture.h"

namespace kalvenor {
namespace {

// The window's look is fixed, so its colours are its own: the light grey controls Qt draws by
// default, which a desktop's colour scheme would otherwise replace (a dark GTK theme reaches
// even a program that ignores the desktop's settings, through the style's standard palette).
QPalette WindowPalette() {
    const QColor grey(239, 239, 239);
    const QColor dark = grey.darker(150);
    const QColor mid = grey.darker(130);
    QPalette palette(Qt::black, grey, grey.lighter(150), dark, mid, Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Window, layout::kWindowGreen);
    return palette;
}

QPalette PanelPalette(QPalette palette) {
    palette.setColor(QPalette::Window, layout::kPanelYellow);
    palette.setColor(QPalette::WindowText, layout::kPanelText);
    return palette;
}

// Only the sizes a title bar or task switcher asks for: sending the launcher's larger ones to the
// window system as well would slow the start.
QIcon WindowIcon() {
    QIcon icon;
    for (int size : identity::kWindowIconSizes) {
        icon.addPixmap(LoadArtwork(QStringLiteral(":/icons/%1.png").arg(size)));
    }
    return icon;
}

}  // namespace

Form1::Form1(DrillController::RandomSeeder seeder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      controller_(*this, clipboard_, std::move(seeder)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(identity::kCaption));
    setWindowIcon(WindowIcon());
    setPalette(WindowPalette());
    setAutoFillBackground(true);
    setFixedSize(layout::kClientSize);

    // The window's own font is the buttons'; the panel's labels set theirs.
    setFont(ButtonFont());

    // Created bottom to top: the panel lies under the question and the answer.
    // Finding the size that fits draws sample lines, so it is done once for the three labels.
    const QFont panelFont = LabelFont();
    label1_ = makePanelLabel("Label1", layout::kPanel, panelFont, Qt::AlignLeft | Qt::AlignTop);
    label2_ = makePanelLabel("Label2", layout::kQuestion, panelFont, Qt::AlignLeft | Qt::AlignTop);
    label3_ = makePanelLabel("Label3", layout::kAnswer, panelFont, Qt::AlignHCenter | Qt::AlignTop);
    image2_ = makePicture("Image2", layout::kTitle, QStringLiteral(":/pictures/title"));
    image1_ = makePicture("Image1", layout::kFooter, QStringLiteral(":/pictures/footer"));
    command1_ = makeButton("Command1", layout::kModeButton, QStringLiteral("mode【1】"),
                           &Form1::changeMode);
    command2_ = makeButton("Command2", layout::kQuestionButton, QStringLiteral("出題"),
                           &Form1::askQuestion);
    command3_ =
        makeButton("Command3", layout::kCopyButton, QStringLiteral("コピー"), &Form1::copyQuestion);

    setTabOrder(command2_, command3_);
    setTabOrder(command3_, command1_);
    command2_->setFocus();

    controller_.StartDrill();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The focus frame shows from the start, as it does once the keyboard has moved the focus:
    // Enter already acts on the focused button, and a keyboard user should see which. Qt clears
    // the flag whenever the window becomes active, so it is set again then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

DrillButton* Form1::makeButton(const char* name, const QRect& geometry, const QString& caption,
                               void (Form1::*command)()) {
    auto* button = new DrillButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QLabel* Form1::makePanelLabel(const char* name, const QRect& geometry, const QFont& font,
                              Qt::Alignment alignment) {
    auto* label = new PanelLabel(geometry, font, alignment, this);
    label->setObjectName(QLatin1String(name));
    label->setPalette(PanelPalette(palette()));
    return label;
}

Picture* Form1::makePicture(const char* name, const QRect& geometry, const QString& resourceBase) {
    auto* picture = new Picture(resourceBase, this);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(geometry);
    return picture;
}

void Form1::askQuestion() {
    controller_.SetQuestion();
}
void Form1::changeMode() {
    controller_.NextMode();
}
void Form1::copyQuestion() {
    controller_.CopyQuestion();
}

void Form1::SetQuestionText(const std::string& text) {
    label2_->setText(QString::fromStdString(text));
}

std::string Form1::QuestionText() const {
    return label2_->text().toStdString();
}

void Form1::SetAnswerText(const std::string& text) {
    label3_->setText(QString::fromStdString(text));
}

void Form1::SetModeCaption(const std::string& text) {
    command1_->setText(QString::fromStdString(text));
}

}  // namespace kalvenor
