#pragma once

// The kinds of problem a sheet can hold, and the limits of a sheet's choices: stated here once for
// the model, the command line, the worksheet window and the remembered settings alike.
//
//   1  x² + bx + c = 0 （整数解）      x² + 2x − 15 = 0      x = −5, 3
//   2  x² + bx + c = 0 （解の公式）    x² + 4x + 1 = 0       x = −2 ± √3
//   3  ax² + bx + c = 0 （整数解）     2x² − 4x − 30 = 0     x = −3, 5
//   4  ax² + bx + c = 0 （解の公式）   3x² + 12x + 3 = 0     x = −2 ± √3
//   5  平方根の考え                    3x² = 2, (x − 3)² = 5  x = ±√6/3, x = 3 ± √5
//   6  解の公式                        2x² + 5x + 1 = 0      x = (−5 ± √17)/4
//   7  解が分数                        3x² − 5x + 2 = 0      x = 2/3, 1
//   8  いろいろな２次方程式            (x − 1)(x + 4) = 6    x = −5, 2
//
// A kind added later is one more row of kKinds.

#include <cstdint>
#include <span>
#include <string_view>

#include "random_source.h"
#include "sheet.h"

namespace kalvenor::sheets {

struct Kind {
    int number;                // as the user names it: --modes 2, the window's "2:"
    std::string_view caption;  // UTF-8, the same words in the window and in --help
    // One accepted draw, with the generator's own distribution.
    SheetProblem (*draw)(UnitSource& source);
};

// Every kind, in the order of their numbers 1, 2, …
std::span<const Kind> Kinds();
// The kind numbered `number`, or nullptr.
const Kind* FindKind(int number);

// A closed range of whole numbers a choice may take.
struct Limits {
    std::uint32_t low;
    std::uint32_t high;

    constexpr bool Holds(std::int64_t value) const { return value >= low && value <= high; }
};

inline constexpr Limits kCountLimits{1, 100};      // problems on a sheet
inline constexpr Limits kNumberLimits{1, 999999};  // sheet numbers, printed with six digits

// A fresh sheet number within kNumberLimits, for a caller that was given none. Within 1/125 of
// uniform (see DrawInt); the program hands in its clock-seeded source.
std::uint32_t DrawSheetNumber(UnitSource& source);

}  // namespace kalvenor::sheets
