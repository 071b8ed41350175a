#pragma once

#include <string>

#include "drill_view.h"
#include "random_source.h"
#include "scripted_units.h"

namespace kalvenor::test_support {

// What the controller is handed when the drill starts: draws taken from ScriptedUnits that the
// test keeps, so the test can go on scripting after the start.
class BorrowedSource final : public UnitSource {
  public:
    explicit BorrowedSource(UnitSource& source) : source_(source) {}
    double NextUnit() override { return source_.NextUnit(); }

  private:
    UnitSource& source_;
};

struct FakeView final : DrillView {
    void SetQuestionText(const std::string& text) override { question = text; }
    std::string QuestionText() const override { return question; }
    void SetAnswerText(const std::string& text) override { answer = text; }
    void SetModeCaption(const std::string& text) override { caption = text; }

    std::string question;
    std::string answer;
    std::string caption;
};

struct FakeClipboard final : Clipboard {
    void ReplaceWithText(const std::string& copied) override {
        text = copied;
        ++replaced;
    }
    std::string text;
    int replaced = 0;
};

}  // namespace kalvenor::test_support
