/*
 * Checks every enumerated attempt of each drill mode against the rules of drill_rules.h: that the
 * generator accepts exactly the attempts the rules keep, takes the expected number of draws, sets
 * a problem right for the draws on show, and accepts about the designed share. Each mode's row
 * pairs a rule predicate with a problem checker, and the adapters below unpack AttemptDraws into
 * those rules, applying ShownMultiplier and ShownConstant where the user sees a replaced value.
 * EveryAttempt caches each mode's list, so the three tests share one enumeration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <string>

#include "drill_enumeration.h"
#include "drill_rules.h"
#include "problem_check.h"

namespace kalvenor {
namespace {

bool KeptFactor(const AttemptDraws& d) {
    return FactorRootsKept(d.first, d.second);
}
bool KeptScaledFactor(const AttemptDraws& d) {
    return ScaledFactorRootsKept(d.first, d.second, ShownMultiplier(d.multiplier));
}
// Serves modes 2 and 4 alike: whether a surd search is kept does not depend on the multiplier.
bool KeptSurd(const AttemptDraws& d) {
    return KeptSurdRoots(d.first, d.second).has_value();
}

testing::AssertionResult RightFactor(const DrillProblem& problem, const AttemptDraws& d) {
    return IsRightIntegerProblem(problem, 1, d.first, d.second);
}
testing::AssertionResult RightScaledFactor(const DrillProblem& problem, const AttemptDraws& d) {
    return IsRightIntegerProblem(problem, ShownMultiplier(d.multiplier), d.first, d.second);
}
// Here first is b and second the drawn c, with a drawn 0 checked as 1.
testing::AssertionResult RightSurd(const DrillProblem& problem, const AttemptDraws& d) {
    return IsRightSurdProblem(problem, 1, d.first, ShownConstant(d.second));
}
testing::AssertionResult RightScaledSurd(const DrillProblem& problem, const AttemptDraws& d) {
    return IsRightSurdProblem(problem, ShownMultiplier(d.multiplier), d.first,
                              ShownConstant(d.second));
}

struct ModeRules {
    const char* name;
    DrillMode mode;
    std::size_t attempts;           // every combination of one attempt's draws
    std::size_t drawsWhenRejected;  // the attempt, the fallback search, and any multiplier
    double aboutAccepted;           // the share of attempts the drill is designed to accept
    bool (*kept)(const AttemptDraws&);
    testing::AssertionResult (*isRight)(const DrillProblem&, const AttemptDraws&);
};

// Lets gtest print a row by its name when a test fails, rather than as its raw bytes.
void PrintTo(const ModeRules& rules, std::ostream* out) {
    *out << rules.name;
}

// What a rejected attempt leaves on show: the fallback, with mode 4's multiplier drawn after it.
AttemptDraws ShownAfterRejection(DrillMode mode, const AttemptDraws& draws) {
    // Mode 3's fallback carries its own multiplier of −4, but mode 4 draws its multiplier after
    // the fallback search, so the attempt's own multiplier stays on show.
    AttemptDraws shown = FallbackDraws(mode);
    if (mode == DrillMode::kScaledSurd) {
        shown.multiplier = draws.multiplier;
    }
    return shown;
}

std::string DrawsText(const AttemptDraws& d) {
    return std::to_string(d.first) + ", " + std::to_string(d.second) + ", " +
           std::to_string(d.multiplier);
}

class EnumerationTest : public testing::TestWithParam<ModeRules> {};

TEST_P(EnumerationTest, AcceptsExactlyTheAttemptsTheRulesKeep) {
    const ModeRules& rules = GetParam();
    const auto& outcomes = EveryAttempt(rules.mode);
    ASSERT_EQ(outcomes.size(), rules.attempts);
    for (const AttemptOutcome& outcome : outcomes) {
        const bool kept = rules.kept(outcome.draws);
        // A rejected attempt must take the attempt's draws plus the fallback's, not the accepted
        // count.
        EXPECT_EQ(outcome.acceptedAtOnce, kept) << "draws " << DrawsText(outcome.draws);
        EXPECT_EQ(outcome.drawsTaken, kept ? DrawsPerAttempt(rules.mode) : rules.drawsWhenRejected)
            << "draws " << DrawsText(outcome.draws);
    }
}

TEST_P(EnumerationTest, EveryProblemIsRightForItsDraws) {
    const ModeRules& rules = GetParam();
    for (const AttemptOutcome& outcome : EveryAttempt(rules.mode)) {
        // A rejected attempt's problem is checked against the fallback, since that is what the
        // generator set.
        const AttemptDraws shown =
            outcome.acceptedAtOnce ? outcome.draws : ShownAfterRejection(rules.mode, outcome.draws);
        EXPECT_TRUE(rules.isRight(outcome.problem, shown)) << "draws " << DrawsText(outcome.draws);
    }
}

TEST_P(EnumerationTest, AcceptsAboutTheDesignedShareOfAttempts) {
    const ModeRules& rules = GetParam();
    const auto& outcomes = EveryAttempt(rules.mode);
    const auto accepted = std::count_if(outcomes.begin(), outcomes.end(),
                                        [](const AttemptOutcome& o) { return o.acceptedAtOnce; });
    // The count is reduced to lowest terms for the report; for instance 600 of 1600 has divisor
    // 200 and shows as 3/8.
    const long long divisor =
        std::gcd(static_cast<long long>(accepted), static_cast<long long>(outcomes.size()));
    const std::string fraction = std::to_string(accepted / divisor) + "/" +
                                 std::to_string(static_cast<long long>(outcomes.size()) / divisor);
    RecordProperty("accepted_share", fraction);
    std::cout << rules.name << " accepts " << accepted << " of " << outcomes.size()
              << " attempts = " << fraction << '\n';
    const double share = static_cast<double>(accepted) / static_cast<double>(outcomes.size());
    // "About" a share: within two percentage points of it.
    EXPECT_NEAR(share, rules.aboutAccepted, 0.02) << fraction;
}

// The rejected draw counts add the fallback's draws to the attempt's: 2 + 2 = 4 in modes 1 and 2,
// 3 + 3 = 6 in mode 3, and 2 + 2 + 1 = 5 in mode 4, whose one multiplier follows both searches.
INSTANTIATE_TEST_SUITE_P(
    Modes, EnumerationTest,
    testing::Values(ModeRules{"mode1", DrillMode::kFactor, 40 * 40, 4, 2.0 / 3, KeptFactor,
                              RightFactor},
                    ModeRules{"mode2", DrillMode::kSurd, 30 * 30, 4, 1.0 / 3, KeptSurd, RightSurd},
                    ModeRules{"mode3", DrillMode::kScaledFactor, 40 * 40 * 20, 6, 3.0 / 8,
                              KeptScaledFactor, RightScaledFactor},
                    ModeRules{"mode4", DrillMode::kScaledSurd, 30 * 30 * 20, 5, 1.0 / 3, KeptSurd,
                              RightScaledSurd}),
    [](const testing::TestParamInfo<ModeRules>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenor
