/*
 * Maps the four drill modes to problem generators and drives a DrillView from them. StartDrill
 * must run first: it takes a fresh random source from the seeder and sets mode 1. Until then
 * SetQuestion draws nothing, and NextMode only relabels the mode button. CopyQuestion copies
 * whatever the view currently shows.
 */
#include "drill_controller.h"

#include <array>
#include <utility>

namespace kalvenor {
namespace {

using Generator = DrillProblem (*)(UnitSource&);

constexpr std::array<Generator, 4> kGenerators = {
    MakeFactorDrill,        // mode 1
    MakeSurdDrill,          // mode 2
    MakeScaledFactorDrill,  // mode 3
    MakeScaledSurdDrill,    // mode 4
};

constexpr int kFirstMode = 1;
constexpr int kLastMode = 4;

}  // namespace

std::unique_ptr<UnitSource> SeedFromClock() {
    return std::make_unique<RandomSource>(RandomSource::SeededFromClock());
}

DrillController::DrillController(DrillView& view, Clipboard& clipboard, RandomSeeder seeder)
    : view_(view), clipboard_(clipboard), seeder_(std::move(seeder)) {}

void DrillController::StartDrill() {
    random_ = seeder_();
    mode_ = kFirstMode;
    SetQuestion();
}

void DrillController::SetQuestion() {
    // Before the drill has started there is no mode and nothing to draw from.
    if (mode_ < kFirstMode || mode_ > kLastMode || !random_) {
        return;
    }
    // Modes 1 to 4 index kGenerators from 0, so mode 3 calls MakeScaledFactorDrill.
    const DrillProblem problem = kGenerators[mode_ - kFirstMode](*random_);
    view_.SetQuestionText(problem.question);
    view_.SetAnswerText(problem.answer);
}

void DrillController::NextMode() {
    // After mode 4 the cycle wraps back to mode 1.
    mode_ = mode_ >= kLastMode ? kFirstMode : mode_ + 1;
    view_.SetModeCaption("mode【" + NumberText(mode_) + "】");
    SetQuestion();
}

void DrillController::CopyQuestion() {
    clipboard_.ReplaceWithText(view_.QuestionText());
}

}  // namespace kalvenor
