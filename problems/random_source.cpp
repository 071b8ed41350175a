#include "random_source.h"

#include <cmath>

namespace kalvenor {

RandomSource RandomSource::SeededAt(Clock::time_point time) {
    return RandomSource(static_cast<std::uint64_t>(time.time_since_epoch().count()));
}

int DrawInt(UnitSource& source, int span, int offset) {
    // u = k / kUnitGrid is rounded when it is made, and span * u is rounded again. Together they
    // could lift a product onto a whole number n only for a u within a few rounding steps below
    // n / span, and no grid point lies there: the nearest lie a whole grid step away, while at
    // n / span itself the product comes back as exactly n. The exhaustive draw test checks this for
    // every grid point.
    return static_cast<int>(std::floor(span * source.NextUnit())) - offset;
}

}  // namespace kalvenor
