/*
 * Writes a made sheet either to standard output or to a named file. Text and LaTeX both pass
 * through TextOf as one byte array, LaTeX after the sheet is laid out by pages::PlanSheet; a PDF
 * is written only to a file, through pages::WriteSheetPdf. Failures come back as the device's
 * errorString.
 */
#include "sheet_output.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "latex_writer.h"
#include "pdf_output.h"
#include "sheet_layout.h"
#include "text_writer.h"

namespace kalvenor {
namespace {

QByteArray TextOf(const sheets::Sheet& sheet, SheetFormat format) {
    return QByteArray::fromStdString(format == SheetFormat::Tex
                                         ? sheets::SheetLatex(sheet, pages::PlanSheet(sheet))
                                         : sheets::SheetText(sheet));
}

// The QFile wraps the existing stdout handle; flushing before returning makes a failed write show
// up here rather than at exit.
std::optional<QString> WriteToStandardOutput(const sheets::Sheet& sheet, SheetFormat format) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(TextOf(sheet, format)) < 0 ||
        !out.flush()) {
        return out.errorString();
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> WriteSheet(const sheets::Sheet& sheet, SheetFormat format,
                                  const QString& output) {
    if (output == QLatin1String("-")) {
        return WriteToStandardOutput(sheet, format);
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // A PDF is streamed by WriteSheetPdf into the save file; any other format is written as
    // TextOf's bytes.
    const bool written = format == SheetFormat::Pdf ? pages::WriteSheetPdf(sheet, file)
                                                    : file.write(TextOf(sheet, format)) >= 0;
    // When writing fails, commit is never called, so the QSaveFile drops its temporary file and
    // the earlier file at that path stays.
    if (!written || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace kalvenor
