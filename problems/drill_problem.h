#pragma once

#include <string>

namespace kalvenor {

// One drill problem as the window shows it: the equation and, on the line below, its roots.
// Both are UTF-8 texts built by the functions of equation_text.h.
struct DrillProblem {
    std::string question;
    std::string answer;

    friend bool operator==(const DrillProblem&, const DrillProblem&) = default;
};

}  // namespace kalvenor
