#include "steps_check.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "sheet_text_reader.h"

namespace kalvenor::sheets {
namespace {

using Roots = std::variant<std::vector<int>, Surd>;

bool IsSquareFree(int n) {
    for (int f = 2; f * f <= n; ++f) {
        if (n % (f * f) == 0) {
            return false;
        }
    }
    return true;
}

// k written as q√s in lowest terms, q at least 2.
bool IsSimplifiedRoot(int k, const Surd& simplified) {
    return simplified.q >= 2 && simplified.s >= 2 && IsSquareFree(simplified.s) &&
           simplified.q * simplified.q * simplified.s == k;
}

// The roots a line that ends with "p ± √k", and possibly "= p ± q√s", has come to.
std::optional<Surd> RootsOfSquare(int p, int k, const std::optional<Surd>& simplified) {
    if (k < 2) {
        return std::nullopt;
    }
    if (!simplified) {
        return IsSquareFree(k) ? std::optional<Surd>(Surd{p, 1, k}) : std::nullopt;
    }
    if (simplified->p != p || !IsSimplifiedRoot(k, *simplified)) {
        return std::nullopt;
    }
    return simplified;
}

class StepWalk {
  public:
    StepWalk(Quadratic equation, const std::vector<std::string>& steps)
        : equation_(equation), steps_(steps) {}

    // Each line read and checked against what came before; the roots the last line gives.
    std::optional<Roots> Walk() {
        while (next_ < steps_.size()) {
            const std::size_t first = next_;
            if (!TakeLine()) {
                failedLine_ = steps_[first];
                return std::nullopt;
            }
        }
        return roots_;
    }
    const std::string& FailedLine() const { return failedLine_; }

  private:
    bool TakeLine() {
        roots_.reset();
        const std::string_view line = steps_[next_++];
        if (const auto m = ReadDivision(line)) {
            return Divided(*m);
        }
        if (const auto factors = ReadFactorised(line)) {
            return Factorised(*factors);
        }
        if (const auto formula = ReadFormula(line)) {
            return Formula(*formula);
        }
        if (const auto k = ReadSquareEquals(line)) {
            return SquareEquals(*k);
        }
        if (const auto roots = ReadIntegerRoots(line)) {
            return WholeRoots(*roots);
        }
        return false;
    }

    // The next line must be the equation divided through by m.
    bool Divided(int m) {
        if (m != equation_.m || m == 1 || next_ == steps_.size()) {
            return false;
        }
        const auto divided = ReadEquation(steps_[next_++]);
        if (!divided || equation_.b % m != 0 || equation_.c % m != 0 ||
            *divided != Quadratic{1, equation_.b / m, equation_.c / m}) {
            return false;
        }
        equation_ = *divided;
        return true;
    }

    bool Factorised(const std::vector<int>& factors) {
        const int r1 = factors[0];
        const int r2 = factors[1];
        factorRoots_ = {std::min(r1, r2), std::max(r1, r2)};
        return equation_.m == 1 && equation_.b == -(r1 + r2) && equation_.c == r1 * r2;
    }

    // Whole roots follow only from a factorisation, and say what it says.
    bool WholeRoots(const std::vector<int>& roots) {
        std::vector<int> expected = factorRoots_;
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        if (expected.empty() || roots != expected) {
            return false;
        }
        roots_ = roots;
        return true;
    }

    bool Formula(const FormulaLine& line) {
        const bool numbersPutIn = equation_.m == 1 && equation_.b == 2 * line.halfB &&
                                  line.p == -line.halfB && line.term == -equation_.c;
        if (!numbersPutIn || line.k != line.halfB * line.halfB + line.term) {
            return false;
        }
        const auto roots = RootsOfSquare(line.p, line.k, line.simplified);
        if (roots) {
            roots_ = *roots;
        }
        return roots.has_value();
    }

    // "x² = k" must be the equation with c taken over, and the next line its square root.
    bool SquareEquals(int k) {
        if (equation_.m != 1 || equation_.b != 0 || k != -equation_.c || next_ == steps_.size()) {
            return false;
        }
        const auto root = ReadSquareRoot(steps_[next_++]);
        if (!root || root->k != k) {
            return false;
        }
        const auto roots = RootsOfSquare(0, k, root->simplified);
        if (roots) {
            roots_ = *roots;
        }
        return roots.has_value();
    }

    Quadratic equation_;
    const std::vector<std::string>& steps_;
    std::size_t next_ = 0;
    std::vector<int> factorRoots_;
    std::optional<Roots> roots_;
    std::string failedLine_;
};

std::optional<Roots> ReadRoots(std::string_view answer) {
    if (auto whole = ReadIntegerRoots(answer)) {
        return *whole;
    }
    if (auto surd = ReadSurdRoots(answer)) {
        return *surd;
    }
    return std::nullopt;
}

bool SolvesWithWholeRoots(const Quadratic& e, const std::vector<int>& roots) {
    if (roots.size() == 1) {
        const int r = roots[0];
        return e.b * e.b == 4 * e.m * e.c && -e.b == 2 * e.m * r;
    }
    const int r1 = roots[0];
    const int r2 = roots[1];
    return r1 < r2 && e.m * (r1 + r2) == -e.b && e.m * r1 * r2 == e.c;
}

bool SolvesWithSurdRoots(const Quadratic& e, const Surd& roots) {
    const auto [p, q, s] = roots;
    return q >= 1 && s >= 2 && IsSquareFree(s) && e.m * 2 * p == -e.b &&
           e.m * (p * p - q * q * s) == e.c;
}

}  // namespace

testing::AssertionResult SolvesEquation(std::string_view question, std::string_view answer) {
    const auto equation = ReadEquation(question);
    const auto roots = ReadRoots(answer);
    if (!equation || !roots) {
        return testing::AssertionFailure() << "unreadable: " << question << " / " << answer;
    }
    const bool solves = std::holds_alternative<Surd>(*roots)
                            ? SolvesWithSurdRoots(*equation, std::get<Surd>(*roots))
                            : SolvesWithWholeRoots(*equation, std::get<std::vector<int>>(*roots));
    if (!solves) {
        return testing::AssertionFailure() << answer << " are not the roots of " << question;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AreRightSteps(std::string_view question, std::string_view answer,
                                       const std::vector<std::string>& steps) {
    const auto equation = ReadEquation(question);
    const auto answerRoots = ReadRoots(answer);
    if (!equation || !answerRoots) {
        return testing::AssertionFailure() << "unreadable: " << question << " / " << answer;
    }
    StepWalk walk(*equation, steps);
    const std::optional<Roots> reached = walk.Walk();
    if (!walk.FailedLine().empty()) {
        return testing::AssertionFailure()
               << "in the steps of " << question << ": " << walk.FailedLine();
    }
    if (reached != answerRoots) {
        return testing::AssertionFailure()
               << "the steps of " << question << " do not end at " << answer;
    }
    return testing::AssertionSuccess();
}

}  // namespace kalvenor::sheets
