#include "random_source.h"

#include <chrono>
#include <cmath>

namespace kalvenor {

RandomSource RandomSource::SeededFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return RandomSource(static_cast<std::uint64_t>(now.count()));
}

int DrawInt(UnitSource& source, int span, int offset) {
    // span * u is rounded once; it can only round up onto a whole number n when u lies within one
    // rounding step below n / span, which the grid never does except at n / span itself, and there
    // the product comes back as exactly n. The exhaustive draw test checks this for every grid
    // point.
    return static_cast<int>(std::floor(span * source.NextUnit())) - offset;
}

}  // namespace kalvenor
