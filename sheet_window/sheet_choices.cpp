/*
 * Keeps the window's sheet options in QSettings under the sheet/ keys. Loading starts from default
 * SheetOptions and takes each stored value only when it passes its own strict check, so a bad
 * value is skipped alone. A file that QSettings reports as unreadable or malformed gives the
 * defaults whole. Saving writes every field, in forms the loader accepts.
 */
#include "sheet_choices.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

#include "kinds.h"

namespace kalvenor {

namespace {

const QString kKindsKey = QStringLiteral("sheet/kinds");
const QString kCountKey = QStringLiteral("sheet/count");
const QString kPaperKey = QStringLiteral("sheet/paper");
const QString kTitleKey = QStringLiteral("sheet/title");
const QString kAnswersKey = QStringLiteral("sheet/answers");
const QString kStepsKey = QStringLiteral("sheet/steps");

// Settings files are text that anyone may have edited, so each value is read as a string and
// parsed strictly instead of trusting QVariant's lenient conversions ("12abc" is not 12).
std::optional<int> ReadInt(const QSettings& settings, const QString& key) {
    bool ok = false;
    // A missing key reads as an empty string, which fails toInt like any non-numeric text.
    const int value = settings.value(key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> ReadBool(const QSettings& settings, const QString& key) {
    const QString text = settings.value(key).toString();
    // Only the exact lowercase words count: "1" or "True" give nothing.
    if (text == QLatin1String("true")) {
        return true;
    }
    if (text == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

// "1,3": each kind once, at least one, every one of kinds.h; anything else is not ours.
std::optional<std::vector<int>> ReadKinds(const QSettings& settings) {
    const QVariant value = settings.value(kKindsKey);
    // QSettings may hand back a comma-separated value as a string list, so both forms are taken.
    const QStringList parts = value.typeId() == QMetaType::QStringList
                                  ? value.toStringList()
                                  : value.toString().split(QLatin1Char(','));
    std::vector<int> kinds;
    for (const QString& part : parts) {
        bool ok = false;
        const int kind = part.trimmed().toInt(&ok);
        // One unparsable, unknown or repeated entry rejects the whole list. "1,3" passes, while
        // "1,1" and "1,x" keep the default kinds. A missing key splits into one empty part and
        // fails here.
        if (!ok || !sheets::FindKind(kind) || std::ranges::find(kinds, kind) != kinds.end()) {
            return std::nullopt;
        }
        kinds.push_back(kind);
    }
    if (kinds.empty()) {
        return std::nullopt;
    }
    return kinds;
}

}  // namespace

sheets::SheetOptions LoadSheetChoices(const QSettings& settings) {
    sheets::SheetOptions options;
    if (settings.status() != QSettings::NoError) {
        return options;
    }
    if (auto kinds = ReadKinds(settings)) {
        options.kinds = *kinds;
    }
    // The count must also lie within kCountLimits, the spin box's range.
    if (auto count = ReadInt(settings, kCountKey); count && sheets::kCountLimits.Holds(*count)) {
        options.count = *count;
    }
    const QString paper = settings.value(kPaperKey).toString();
    for (const sheets::PaperInfo& info : sheets::kPapers) {
        if (paper == QLatin1String(info.label)) {
            options.paper = info.paper;
        }
    }
    // Only a plain string that keeps to one line, the rule the title field enforces, replaces the
    // default.
    if (const QVariant title = settings.value(kTitleKey);
        title.typeId() == QMetaType::QString &&
        sheets::IsOneLineTitle(title.toString().toStdString())) {
        options.title = title.toString().toStdString();
    }
    // A missing or malformed switch keeps the default's own value.
    options.answers = ReadBool(settings, kAnswersKey).value_or(options.answers);
    options.steps = ReadBool(settings, kStepsKey).value_or(options.steps);
    return options;
}

void SaveSheetChoices(QSettings& settings, const sheets::SheetOptions& options) {
    QStringList kinds;
    for (int kind : options.kinds) {
        kinds << QString::number(kind);
    }
    settings.setValue(kKindsKey, kinds.join(QLatin1Char(',')));
    settings.setValue(kCountKey, options.count);
    settings.setValue(kPaperKey, QLatin1String(sheets::InfoOf(options.paper).label));
    settings.setValue(kTitleKey, QString::fromStdString(options.title));
    settings.setValue(kAnswersKey, options.answers);
    settings.setValue(kStepsKey, options.steps);
}

}  // namespace kalvenor
