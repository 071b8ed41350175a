#include "drill_enumeration.h"

#include <array>
#include <map>
#include <stdexcept>

#include "factor_drill.h"
#include "scripted_units.h"
#include "surd_drill.h"

namespace kalvenor {
namespace {

constexpr int kLowestRoot = -19;
constexpr int kHighestRoot = 20;
constexpr int kLowestCoefficient = -15;
constexpr int kHighestCoefficient = 14;
constexpr int kLowestMultiplier = -10;
constexpr int kHighestMultiplier = 9;

// The draws of one search attempt; in mode 3 the multiplier belongs to the attempt.
std::vector<double> SearchUnits(DrillMode mode, const AttemptDraws& draws) {
    const bool roots = mode == DrillMode::kFactor || mode == DrillMode::kScaledFactor;
    std::vector<double> units{roots ? RootUnit(draws.first) : CoefficientUnit(draws.first),
                              roots ? RootUnit(draws.second) : CoefficientUnit(draws.second)};
    if (mode == DrillMode::kScaledFactor) {
        units.push_back(MultiplierUnit(draws.multiplier));
    }
    return units;
}

void AppendAttempt(ScriptedUnits& units, DrillMode mode, const AttemptDraws& draws) {
    for (double unit : SearchUnits(mode, draws)) {
        units.Append(unit);
    }
}

AttemptOutcome RunWithFallback(DrillMode mode, const AttemptDraws& draws) {
    ScriptedUnits units;
    AppendAttempt(units, mode, draws);
    AppendAttempt(units, mode, FallbackDraws(mode));
    DrillProblem problem = MakeDrill(mode, units);
    return {draws, units.Taken() == DrawsPerAttempt(mode), units.Taken(), std::move(problem)};
}

// The multiplier is drawn after the search, so a fallback search cannot simply follow the attempt.
// The attempt is run with its multiplier alone first; a generator that wants more draws has
// rejected the search, and the run is repeated with the fallback search in between.
AttemptOutcome RunScaledSurd(const AttemptDraws& draws) {
    ScriptedUnits alone({CoefficientUnit(draws.first), CoefficientUnit(draws.second),
                         MultiplierUnit(draws.multiplier)});
    try {
        DrillProblem problem = MakeScaledSurdDrill(alone);
        return {draws, true, alone.Taken(), std::move(problem)};
    } catch (const std::out_of_range&) {
    }
    const AttemptDraws fallback = FallbackDraws(DrillMode::kScaledSurd);
    ScriptedUnits withFallback({CoefficientUnit(draws.first), CoefficientUnit(draws.second),
                                CoefficientUnit(fallback.first), CoefficientUnit(fallback.second),
                                MultiplierUnit(draws.multiplier)});
    DrillProblem problem = MakeScaledSurdDrill(withFallback);
    return {draws, false, withFallback.Taken(), std::move(problem)};
}

std::vector<AttemptOutcome> Enumerate(DrillMode mode) {
    const bool roots = mode == DrillMode::kFactor || mode == DrillMode::kScaledFactor;
    const bool scaled = mode == DrillMode::kScaledFactor || mode == DrillMode::kScaledSurd;
    const int lowest = roots ? kLowestRoot : kLowestCoefficient;
    const int highest = roots ? kHighestRoot : kHighestCoefficient;
    // Unscaled attempts take one pass through the multiplier loop, with no multiplier.
    const int lastMultiplier = scaled ? kHighestMultiplier : kLowestMultiplier;

    std::vector<AttemptOutcome> outcomes;
    for (int first = lowest; first <= highest; ++first) {
        for (int second = lowest; second <= highest; ++second) {
            for (int m = kLowestMultiplier; m <= lastMultiplier; ++m) {
                const AttemptDraws draws{first, second, scaled ? m : 0};
                outcomes.push_back(mode == DrillMode::kScaledSurd ? RunScaledSurd(draws)
                                                                  : RunWithFallback(mode, draws));
            }
        }
    }
    return outcomes;
}

}  // namespace

DrillProblem MakeDrill(DrillMode mode, UnitSource& source) {
    switch (mode) {
        case DrillMode::kFactor:
            return MakeFactorDrill(source);
        case DrillMode::kSurd:
            return MakeSurdDrill(source);
        case DrillMode::kScaledFactor:
            return MakeScaledFactorDrill(source);
        case DrillMode::kScaledSurd:
            return MakeScaledSurdDrill(source);
    }
    throw std::invalid_argument("no such drill mode");
}

std::vector<double> UnitsFor(DrillMode mode, const AttemptDraws& draws) {
    std::vector<double> units = SearchUnits(mode, draws);
    // A mode-4 search draws its multiplier only once the search is over.
    if (mode == DrillMode::kScaledSurd) {
        units.push_back(MultiplierUnit(draws.multiplier));
    }
    return units;
}

std::size_t DrawsPerAttempt(DrillMode mode) {
    // A mode-4 attempt counts its multiplier, drawn once after the search.
    return mode == DrillMode::kFactor || mode == DrillMode::kSurd ? 2 : 3;
}

AttemptDraws FallbackDraws(DrillMode mode) {
    switch (mode) {
        case DrillMode::kFactor:
            return {3, -5};
        case DrillMode::kScaledFactor:
            return {2, 3, -4};
        case DrillMode::kSurd:
        case DrillMode::kScaledSurd:
            return {4, 1};
    }
    throw std::invalid_argument("no such drill mode");
}

const std::vector<AttemptOutcome>& EveryAttempt(DrillMode mode) {
    static std::map<DrillMode, std::vector<AttemptOutcome>> cache;
    auto entry = cache.find(mode);
    if (entry == cache.end()) {
        entry = cache.emplace(mode, Enumerate(mode)).first;
    }
    return entry->second;
}

}  // namespace kalvenor
