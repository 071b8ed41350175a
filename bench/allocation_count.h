#pragma once

#include <cstddef>

namespace kalvenor {

// How many times the global operator new has been called in this program so far.
std::size_t AllocationCount();

}  // namespace kalvenor
