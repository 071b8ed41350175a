#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "scripted_units.h"
#include "sheet_window.h"

namespace kalvenor::test_support {

// The u for which a fresh sheet number comes out as `number`.
constexpr double NumberUnit(int number) {
    return UnitForDraw(number, 999999, -1);
}

// What the window handed to its PDF writer.
struct SavedPdf {
    sheets::Sheet sheet;
    QString path;
};

// A worksheet window with its settings in a file of its own, scripted sheet numbers, and a PDF
// writer that records what it was given and answers with `saveError`.
struct SheetWindowFixture {
    QTemporaryDir folder;
    QString settingsPath = folder.filePath(QStringLiteral("kalvenor-sheet.conf"));
    ScriptedUnits numbers;
    std::unique_ptr<QSettings> settings;
    std::vector<SavedPdf> saved;
    std::optional<QString> saveError;
    std::unique_ptr<SheetWindow> window;

    explicit SheetWindowFixture(int firstNumber = 4242) { Open(firstNumber); }

    // A new run of the program on the same settings file.
    void Open(int firstNumber) {
        window.reset();
        settings.reset();
        numbers.Append(NumberUnit(firstNumber));
        settings = std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
        window = std::make_unique<SheetWindow>(
            numbers, *settings, [this](const sheets::Sheet& sheet, const QString& path) {
                saved.push_back({sheet, path});
                return saveError;
            });
        window->show();
    }

    template <typename T>
    T* child(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QCheckBox* kind(int mode) const { return child<QCheckBox>(QStringLiteral("kind%1").arg(mode)); }
    QSpinBox* count() const { return child<QSpinBox>(QStringLiteral("count")); }
    QComboBox* paper() const { return child<QComboBox>(QStringLiteral("paper")); }
    QLineEdit* title() const { return child<QLineEdit>(QStringLiteral("title")); }
    QCheckBox* answers() const { return child<QCheckBox>(QStringLiteral("answers")); }
    QCheckBox* steps() const { return child<QCheckBox>(QStringLiteral("steps")); }
    QSpinBox* number() const { return child<QSpinBox>(QStringLiteral("number")); }
    QPushButton* button(const char* name) const { return child<QPushButton>(QLatin1String(name)); }
    QLabel* pageCount() const { return child<QLabel>(QStringLiteral("pageCount")); }

    const sheets::SheetOptions& options() const { return window->sheet().options; }
};

// Runs `handle` on the next modal dialog once it is up; modal dialogs block the test otherwise.
inline void WhenDialogOpens(std::function<void(QWidget*)> handle) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handle = std::move(handle)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            handle(dialog);
        }
    });
    timer->start();
}

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace kalvenor::test_support
