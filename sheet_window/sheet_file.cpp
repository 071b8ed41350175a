/*
 * Opens, writes and commits a QSaveFile in that order; the first step that fails skips the rest
 * and puts file.errorString() in error.
 */
#include "sheet_file.h"

#include <QSaveFile>

#include "pdf_output.h"

namespace kalvenor {

bool SaveSheetPdf(const sheets::Sheet& sheet, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !pages::WriteSheetPdf(sheet, file) || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace kalvenor
