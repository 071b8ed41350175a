/*
 * Checks that seeded drills follow the exact distribution their rules imply. Each of eight
 * statistics pairs a mode with a way to sort a problem into a category. ExactChances enumerates
 * every attempt to get each category's chance, and the test draws 200000 problems from a fixed
 * seed. It then pools rare categories and runs a chi-square goodness-of-fit test, failing when the
 * p-value falls below a per-statistic share of the false-failure chance. ChiSquareSurvival itself
 * is checked separately against closed forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chi_square.h"
#include "drill_enumeration.h"
#include "drill_text_reader.h"
#include "random_source.h"

namespace kalvenor {
namespace {

// The chance of a false failure of the whole file, shared out over its statistics (Bonferroni).
constexpr double kFalseFailureChance = 1e-6;
// Expected counts are chance times this, so a category with chance 1/40000 is expected 5 times,
// right at kLeastExpected.
constexpr int kProblemsPerStatistic = 200000;
// A fixed seed makes each run draw the same problems, so any result, failing or passing, repeats
// exactly.
constexpr std::uint64_t kSeed = 0x6b616c76656e6f72;
// Categories expected fewer times than this are pooled, for the chi-square approximation to hold.
constexpr double kLeastExpected = 5.0;

// The whole question is one category, so this statistic tests the joint distribution of the
// equation's coefficients.
std::string QuestionText(const DrillProblem& problem) {
    return problem.question;
}

std::string FirstRoot(const DrillProblem& problem) {
    const auto roots = ReadIntegerAnswer(problem.answer);
    // An unreadable text becomes a category of its own that ExactChances never holds, so the
    // impossible-category check reports it.
    return roots ? std::to_string(roots->r1) : "unreadable " + problem.answer;
}

std::string Radicand(const DrillProblem& problem) {
    const auto roots = ReadSurdAnswer(problem.answer);
    return roots ? std::to_string(roots->s) : "unreadable " + problem.answer;
}

std::string RationalPart(const DrillProblem& problem) {
    const auto roots = ReadSurdAnswer(problem.answer);
    return roots ? std::to_string(roots->p) : "unreadable " + problem.answer;
}

std::string Multiplier(const DrillProblem& problem) {
    const auto equation = ReadQuestion(problem.question);
    return equation ? std::to_string(equation->m) : "unreadable " + problem.question;
}

// A plain function pointer keeps Statistic a literal type, so kStatistics can be constexpr.
struct Statistic {
    const char* name;
    DrillMode mode;
    std::string (*category)(const DrillProblem&);
};

constexpr std::array kStatistics = {
    Statistic{"mode1_question", DrillMode::kFactor, QuestionText},
    Statistic{"mode1_first_root", DrillMode::kFactor, FirstRoot},
    Statistic{"mode2_question", DrillMode::kSurd, QuestionText},
    Statistic{"mode2_radicand", DrillMode::kSurd, Radicand},
    Statistic{"mode3_multiplier", DrillMode::kScaledFactor, Multiplier},
    Statistic{"mode3_first_root", DrillMode::kScaledFactor, FirstRoot},
    Statistic{"mode4_multiplier", DrillMode::kScaledSurd, Multiplier},
    Statistic{"mode4_rational_part", DrillMode::kScaledSurd, RationalPart},
};

// The exact chance of each category: every attempt is equally likely, and the drill shows the
// first accepted one, so the chances are those of the accepted attempts.
std::map<std::string, double> ExactChances(const Statistic& statistic) {
    // Rejected attempts are counted nowhere, so dividing by the accepted count gives each
    // category's chance given acceptance: if 4 attempts are accepted and 1 of them shows category
    // A, A has chance 1/4.
    std::map<std::string, double> chances;
    double accepted = 0;
    for (const AttemptOutcome& outcome : EveryAttempt(statistic.mode)) {
        if (outcome.acceptedAtOnce) {
            chances[statistic.category(outcome.problem)] += 1.0;
            accepted += 1.0;
        }
    }
    for (auto& [category, chance] : chances) {
        chance /= accepted;
    }
    return chances;
}

struct Cell {
    double expected;
    double observed;
};

// Pools the rarest categories together until the pool is expected often enough.
std::vector<Cell> PoolRareCells(std::vector<Cell> cells) {
    // Sorted from rarest up, so the pool takes the smallest cells first.
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.expected < b.expected; });
    std::vector<Cell> pooled;
    Cell pool{0.0, 0.0};
    for (const Cell& cell : cells) {
        // The smallest cell always starts the pool, and each next cell joins while the pool is
        // below kLeastExpected; once it reaches that, all the rest stay separate. Observed counts
        // move with expected ones, so the totals are kept. Example: expected 1, 2, 3, 9 become 9
        // and a pool of 6.
        if (pool.expected < kLeastExpected) {
            pool.expected += cell.expected;
            pool.observed += cell.observed;
        } else {
            pooled.push_back(cell);
        }
    }
    // The pool goes last, so afterwards the front is the rarest cell kept on its own.
    pooled.push_back(pool);
    return pooled;
}

class StatisticsTest : public testing::TestWithParam<Statistic> {};

TEST_P(StatisticsTest, SeededSourceMatchesTheExactDistribution) {
    const Statistic& statistic = GetParam();
    const std::map<std::string, double> chances = ExactChances(statistic);
    std::map<std::string, double> observed;
    // Each statistic restarts the source from the same seed, so the runs do not depend on the
    // order they execute in.
    RandomSource source(kSeed);
    for (int i = 0; i < kProblemsPerStatistic; ++i) {
        observed[statistic.category(MakeDrill(statistic.mode, source))] += 1.0;
    }

    std::vector<Cell> cells;
    for (const auto& [category, chance] : chances) {
        const auto seen = observed.find(category);
        // A category never seen still counts, with zero observed.
        cells.push_back(
            {chance * kProblemsPerStatistic, seen == observed.end() ? 0 : seen->second});
    }
    // Observed categories absent from the exact chances are impossible outcomes; they fail here
    // and stay out of the chi-square sum.
    for (const auto& [category, count] : observed) {
        EXPECT_TRUE(chances.contains(category)) << "impossible " << category << " seen " << count;
    }
    cells = PoolRareCells(std::move(cells));
    // At least two cells are needed, since the degrees of freedom are the cells less one.
    ASSERT_GE(cells.size(), 2u);
    // front is the rarest cell left unpooled; it too must be expected often enough for the
    // approximation.
    EXPECT_GE(cells.front().expected, kLeastExpected);

    double chiSquare = 0;
    for (const Cell& cell : cells) {
        chiSquare +=
            (cell.observed - cell.expected) * (cell.observed - cell.expected) / cell.expected;
    }
    // One degree is lost because the observed counts must sum to the fixed number of problems.
    const int degrees = static_cast<int>(cells.size()) - 1;
    const double pValue = ChiSquareSurvival(chiSquare, degrees);
    std::cout << statistic.name << ": chi-square " << chiSquare << " with " << degrees
              << " degrees of freedom, p = " << pValue << '\n';
    // Spreading 10⁻⁶ over eight statistics leaves 1.25·10⁻⁷ for each.
    EXPECT_GT(pValue, kFalseFailureChance / kStatistics.size());
}

INSTANTIATE_TEST_SUITE_P(Drills, StatisticsTest, testing::ValuesIn(kStatistics),
                         [](const testing::TestParamInfo<Statistic>& info) {
                             return std::string(info.param.name);
                         });

// The survival function against closed forms: exp(−x/2) for two degrees of freedom, erfc for one,
// and for 2n degrees the chance of fewer than n events of a Poisson variable with mean x/2.
double PoissonBelow(int n, double mean) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // Term i is mean^i·e^(−mean)/i!, built in logs so powers like 280^199 and factorials like
        // 199! never overflow a double.
        sum += std::exp(i * std::log(mean) - mean - std::lgamma(i + 1.0));
    }
    return sum;
}

struct SurvivalCase {
    double statistic;
    int degrees;
    double expected;
};

class ChiSquareSurvivalTest : public testing::TestWithParam<SurvivalCase> {};

TEST_P(ChiSquareSurvivalTest, MatchesTheClosedForm) {
    const SurvivalCase& c = GetParam();
    // The ratio is tested rather than the difference, since an expected value such as e^(−20) ≈
    // 2·10⁻⁹ would pass any absolute tolerance.
    EXPECT_NEAR(ChiSquareSurvival(c.statistic, c.degrees) / c.expected, 1.0, 1e-9)
        << "chi-square " << c.statistic << " with " << c.degrees << " degrees";
}

// For 2n degrees, a statistic x maps to n and mean x/2, so 400 degrees at 380 gives
// PoissonBelow(200, 190). One degree gives erfc(√(x/2)), so 30 gives erfc(√15).
INSTANTIATE_TEST_SUITE_P(ClosedForms, ChiSquareSurvivalTest,
                         testing::Values(SurvivalCase{1.0, 2, std::exp(-0.5)},
                                         SurvivalCase{40.0, 2, std::exp(-20.0)},
                                         SurvivalCase{0.5, 1, std::erfc(0.5)},
                                         SurvivalCase{30.0, 1, std::erfc(std::sqrt(15.0))},
                                         SurvivalCase{380.0, 400, PoissonBelow(200, 190.0)},
                                         SurvivalCase{420.0, 400, PoissonBelow(200, 210.0)},
                                         SurvivalCase{560.0, 400, PoissonBelow(200, 280.0)},
                                         SurvivalCase{40.0, 8, PoissonBelow(4, 20.0)}));

}  // namespace
}  // namespace kalvenor
