#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "drill_view.h"
#include "random_source.h"

namespace kalvenor::testing {

// Hands out scripted values of u and counts how many were taken; running dry is a test failure.
class ScriptedSource final : public UnitSource {
  public:
    void Script(std::initializer_list<double> units) { units_.insert(units_.end(), units); }
    double NextUnit() override {
        if (units_.empty()) {
            throw std::logic_error("scripted draws ran out");
        }
        ++taken_;
        const double u = units_.front();
        units_.pop_front();
        return u;
    }
    int taken() const { return taken_; }
    bool empty() const { return units_.empty(); }

  private:
    std::deque<double> units_;
    int taken_ = 0;
};

// What the controller is handed when the drill starts: draws taken from a ScriptedSource that the
// test keeps, so the test can go on scripting after the start.
class BorrowedSource final : public UnitSource {
  public:
    explicit BorrowedSource(UnitSource& source) : source_(source) {}
    double NextUnit() override { return source_.NextUnit(); }

  private:
    UnitSource& source_;
};

// The u values that make the generators draw a given root, coefficient or multiplier.
constexpr double DrawnValue(int value, int span, int offset) {
    return (value + offset + 0.5) / span;
}
constexpr double Root(int r) {
    return DrawnValue(r - 1, 40, 20);
}
constexpr double Coefficient(int v) {
    return DrawnValue(v, 30, 15);
}
constexpr double Multiplier(int m) {
    return DrawnValue(m, 20, 10);
}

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
    void ReplaceWithText(const std::string& text) override {
        text_ = text;
        ++replaced;
    }
    std::string text_;
    int replaced = 0;
};

}  // namespace kalvenor::testing
