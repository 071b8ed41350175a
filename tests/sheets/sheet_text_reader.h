#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kalvenor::sheets {

// Reads the sheet's plain-text lines back into numbers, so that a test can check the mathematics
// of every line without trusting how it was built. Each reader accepts only the exact form the
// sheet writes (U+2212 for minus, a space each side of a binary sign and of "=", no "1" before x,
// no leading zeros) and gives nothing for any other text.

// mx² + bx + c = 0
struct Quadratic {
    int m;
    int b;
    int c;
    friend bool operator==(const Quadratic&, const Quadratic&) = default;
};

// p ± q√s; p is 0 for "±q√s", q is 1 when left out.
struct Surd {
    int p;
    int q;
    int s;
    friend bool operator==(const Surd&, const Surd&) = default;
};

// x = p ± √(b′² ± t) = p ± √k, and when k holds a square "= p ± q√s" after it.
struct FormulaLine {
    int p;
    int halfB;  // b′ as written squared: "2²", "(−3)²"
    int term;   // the signed number after b′²: "− 1" is −1
    int k;
    std::optional<Surd> simplified;
};

// x = ±√k, and "= ±q√s" after it when k holds a square.
struct SquareRootLine {
    int k;
    std::optional<Surd> simplified;
};

std::optional<Quadratic> ReadEquation(std::string_view text);
// "x = −5, 3" gives {−5, 3}; "x = 12" gives {12}.
std::optional<std::vector<int>> ReadIntegerRoots(std::string_view text);
// "x = −2 ± √3", "x = ±√14", "x = 3 ± 2√5".
std::optional<Surd> ReadSurdRoots(std::string_view text);
// "両辺を −4 で割ると" gives −4.
std::optional<int> ReadDivision(std::string_view text);
// "(x − 3)(x + 5) = 0" gives {3, −5}, "x(x + 9) = 0" {0, −9}, "(x − 12)² = 0" {12, 12}: the
// roots of the factors in the order written.
std::optional<std::vector<int>> ReadFactorised(std::string_view text);
std::optional<FormulaLine> ReadFormula(std::string_view text);
// "x² = 14" gives 14.
std::optional<int> ReadSquareEquals(std::string_view text);
std::optional<SquareRootLine> ReadSquareRoot(std::string_view text);

}  // namespace kalvenor::sheets
