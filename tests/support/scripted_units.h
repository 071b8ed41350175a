#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "random_source.h"

namespace kalvenor {

// A UnitSource that hands out a fixed list of values and counts how many the generator took.
// Running out throws: a generator that wants more draws than the script holds must not loop on
// made-up values, and the test reports the exception as a failure.
class ScriptedUnits final : public UnitSource {
  public:
    ScriptedUnits() = default;
    explicit ScriptedUnits(std::vector<double> units) : units_(std::move(units)) {}

    double NextUnit() override {
        if (taken_ == units_.size()) {
            throw std::out_of_range("the generator drew more values than were scripted");
        }
        return units_[taken_++];
    }

    void Append(double unit) { units_.push_back(unit); }
    void Append(std::initializer_list<double> units) {
        for (double unit : units) {
            units_.push_back(unit);
        }
    }
    std::size_t Taken() const { return taken_; }
    std::size_t Size() const { return units_.size(); }

  private:
    std::vector<double> units_;
    std::size_t taken_ = 0;
};

// The u in the middle of the stretch of [0, 1) for which DrawInt(span, offset) gives value.
constexpr double UnitForDraw(int value, int span, int offset) {
    return (value + offset + 0.5) / span;
}

// Units that make the generators' three kinds of draw come out as the given numbers: a root r
// (DrawInt(40, 20) gives r − 1), a coefficient, and a multiplier as drawn (before 0 and 1 become
// 2).
constexpr double RootUnit(int root) {
    return UnitForDraw(root - 1, 40, 20);
}
constexpr double CoefficientUnit(int coefficient) {
    return UnitForDraw(coefficient, 30, 15);
}
constexpr double MultiplierUnit(int drawn) {
    return UnitForDraw(drawn, 20, 10);
}

}  // namespace kalvenor
