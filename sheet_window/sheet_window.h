#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "sheet.h"
#include "sheet_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;

namespace kalvenor {

class SheetPreview;
class UnitSource;

// The worksheet window: the teacher's choices on the left, every page of the sheet on the right,
// and the three ways out — print, save as PDF, copy as text. Each change of a choice remakes the
// sheet and redraws the preview at once, and the choices (never the sheet number) are kept in
// `settings` for the next run. New sheet numbers are drawn from `numbers`; "PDFに保存…" hands the
// sheet to `savePdf`, the same writer the command line uses.
class SheetWindow : public QWidget {
    Q_OBJECT

  public:
    // Writes the sheet as PDF to a file; the reason when it cannot.
    using PdfWriter =
        std::function<std::optional<QString>(const sheets::Sheet& sheet, const QString& path)>;

    SheetWindow(UnitSource& numbers, QSettings& settings, PdfWriter savePdf,
                QWidget* parent = nullptr);

    const sheets::Sheet& sheet() const { return sheet_; }
    const pages::SheetLayout& layout() const { return layout_; }

  signals:
    // The preview shows the sheet as it now is.
    void previewUpdated();

  public slots:
    void drawNewNumber();
    void printSheet();
    void saveAsPdf();
    void copyText();

  private slots:
    void keepOneKindChecked();
    void takeChoices();

  private:
    QWidget* makeChoices();
    QWidget* makeKinds();
    QWidget* makeOutputs();
    QWidget* makePreview();
    QPushButton* makeButton(const QString& text, const char* name);
    void showChoices(const sheets::SheetOptions& options);
    void remakeSheet();

    UnitSource& numbers_;
    QSettings& settings_;
    PdfWriter savePdf_;
    sheets::SheetOptions options_;
    sheets::Sheet sheet_;
    pages::SheetLayout layout_;

    std::vector<QCheckBox*> kinds_;  // one for each kind, in the order of their numbers
    QSpinBox* count_ = nullptr;
    QComboBox* paper_ = nullptr;
    QLineEdit* title_ = nullptr;
    QCheckBox* answers_ = nullptr;
    QCheckBox* steps_ = nullptr;
    QSpinBox* number_ = nullptr;
    SheetPreview* preview_ = nullptr;
    QLabel* pageCount_ = nullptr;
};

}  // namespace kalvenor
