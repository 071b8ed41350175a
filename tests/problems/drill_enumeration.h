#pragma once

#include <cstddef>
#include <vector>

#include "drill_problem.h"
#include "random_source.h"

namespace kalvenor {

// Every possible attempt of each mode, run through the real generator with scripted draws, and
// what the generator made of it. Every attempt is equally likely with a uniform source, so these
// lists are the exact distribution of the drills.

enum class DrillMode { kFactor = 1, kSurd = 2, kScaledFactor = 3, kScaledSurd = 4 };

DrillProblem MakeDrill(DrillMode mode, UnitSource& source);

// The draws of one attempt as the draw functions return them.
struct AttemptDraws {
    int first;           // r1 (modes 1, 3) or b (modes 2, 4)
    int second;          // r2, or c as drawn
    int multiplier = 0;  // as drawn, before 0 and 1 become 2 (modes 3, 4)
};

struct AttemptOutcome {
    AttemptDraws draws;
    bool acceptedAtOnce;  // the generator returned without drawing beyond the attempt
    std::size_t drawsTaken;
    DrillProblem problem;  // the attempt's problem, or the fallback's after a rejection
};

// The units that make the mode's generator draw exactly these draws, the multiplier included.
std::vector<double> UnitsFor(DrillMode mode, const AttemptDraws& draws);

// Draws per attempt, and the accepted attempt scripted after each enumerated one.
std::size_t DrawsPerAttempt(DrillMode mode);
AttemptDraws FallbackDraws(DrillMode mode);

// Modes 1 to 3: every attempt followed by the fallback attempt. Mode 4: every search attempt with
// every multiplier draw; after a rejected search the fallback search comes before the multiplier.
const std::vector<AttemptOutcome>& EveryAttempt(DrillMode mode);

}  // namespace kalvenor
