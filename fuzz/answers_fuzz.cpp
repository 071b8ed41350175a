// Feeds the answer checker typed answers for a fixed set of problems. The first byte picks the
// problem and how the rest is used: as the typed text itself, or as choices that build an answer
// (an expression of any shape, or a root written the ways students write it, its numbers right or
// slightly off) whose values are worked out here, independently of the checker. Besides crashes and
// sanitizer reports, a failure is any answer judged correct whose values are not the problem's
// roots.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "answer_check.h"
#include "exact_root.h"

namespace {

using kalvenor::ExactRoot;
using kalvenor::answers::Judge;
using kalvenor::answers::TypedValues;
using kalvenor::answers::Verdict;

// One equation with its exact roots. The checks compare answers with these roots and put values
// back into a, b and c.
struct Problem {
    int a, b, c;  // ax² + bx + c = 0
    std::vector<ExactRoot> roots;
};

// The roots as the problems give them, ascending.
Problem Equation(int a, int b, int c) {
    return {a, b, c, kalvenor::QuadraticRoots(a, b, c)};
}

// Problems of every kind, the chapter's fractions, radicals over a denominator and double roots
// among them.
const std::array<Problem, 18> kProblems = {{
    Equation(1, 2, -15),    // −5, 3
    Equation(1, 0, -49),    // ±7
    Equation(1, 4, 1),      // −2 ± √3
    Equation(1, 0, -14),    // ±√14
    Equation(1, -2, -1),    // 1 ± √2
    Equation(3, 0, -2),     // 3x² = 2: ±√6/3
    Equation(4, 0, -9),     // 4x² = 9: ±3/2
    Equation(1, -6, 4),     // (x − 3)² = 5: 3 ± √5
    Equation(2, 5, 1),      // (−5 ± √17)/4
    Equation(3, -4, -5),    // (2 ± √19)/3
    Equation(2, 10, -3),    // (−5 ± √31)/2
    Equation(5, -1, -2),    // (1 ± √41)/10
    Equation(3, -5, 2),     // 2/3, 1
    Equation(2, 1, -3),     // −3/2, 1
    Equation(30, 11, -28),  // −7/6, 4/5
    Equation(8, 6, 1),      // −1/2, −1/4
    Equation(4, 4, 1),      // −1/2 twice
    Equation(9, -6, 1),     // 1/3 twice
}};

// The text is a string_view into the fuzzer's bytes, with no terminating NUL, so it is printed
// with an explicit length. abort makes libFuzzer keep the input as a crash.
[[noreturn]] void Fail(const char* what, std::string_view typed) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(typed.size()), typed.data());
    std::abort();
}

// Whether (p + q√s)/r solves ax² + bx + c = 0, by putting it in: both the rational part
// a(p² + q²s) + brp + cr² and the part under the root (2apq + brq)√s must vanish.
bool Solves(const Problem& problem, const ExactRoot& x) {
    using Wide = __int128;
    const Wide p = x.p, q = x.q, s = x.s, r = x.r;
    // Multiplying ax² + bx + c by r² gives a(p + q√s)² + br(p + q√s) + cr², and these are its
    // terms without √s. For 1, 2, −15 and x = 3 (p 3, q 0, r 1): 9 + 6 − 15 = 0.
    const Wide rational = problem.a * (p * p + q * q * s) + problem.b * r * p + problem.c * r * r;
    // The √s terms, 2apq√s + brq√s. With q = 0 they vanish whatever the rest.
    const Wide radical = q * (2 * problem.a * p + problem.b * r);
    return rational == 0 && radical == 0;
}

// ---- answers built from choices, with their values worked out in floating point

struct Built {
    std::string text;
    // Every value the text can stand for: a ± yields two, and binary operators pair each left
    // value with each right one.
    std::vector<double> values;
    // The binding strength of the text's outermost operator, which Bracketed compares against its
    // context.
    int precedence;  // 1 sum, 2 signed, 3 product, 4 atom
};

template <std::size_t N>
const char* Pick(FuzzedDataProvider& data, const std::array<const char*, N>& spellings) {
    // A uniform index into the spellings. Once the input is used up the provider yields 0, so the
    // first spelling is taken.
    return spellings[data.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Spellings a student may type for each symbol. Pick draws one at every use, so an answer can mix
// them.
const std::array<const char*, 4> kMinus = {"−", "-", "ー", "－"};
const std::array<const char*, 4> kPlusMinus = {"±", "+-", "+/-", "＋－"};
const std::array<const char*, 5> kRoot = {"√", "sqrt", "root", "ルート", "r"};
const std::array<const char*, 7> kSeparator = {", ", "、", " または ", " or ", "; ", "か", "，"};
// The empty label lets an item start with the value itself.
const std::array<const char*, 5> kLabel = {"", "x = ", "x=", "ｘ＝", "χ = "};

std::string Digits(FuzzedDataProvider& data, int value) {
    std::string text = std::to_string(value);
    // About half the numbers come out in full-width digits instead of ASCII.
    if (!data.ConsumeBool()) {
        return text;
    }
    std::string wide;
    for (char digit : text) {
        wide += "\xEF\xBC";  // U+FF10 … U+FF19
        // Each ASCII digit maps to the character whose last UTF-8 byte is 0x90 plus the digit, so
        // 7 ends in 0x97.
        wide += static_cast<char>(0x90 + (digit - '0'));
    }
    return wide;
}

Built Bracketed(const Built& b, int lowest) {
    // Text that binds at least as tightly as its context needs stays bare. Weaker text is wrapped
    // and becomes an atom, so a sum under a unary minus becomes "−(1 + 2)".
    if (b.precedence >= lowest) {
        return b;
    }
    return {"(" + b.text + ")", b.values, 4};
}

std::vector<double> Combine(const std::vector<double>& x, const std::vector<double>& y,
                            double (*op)(double, double)) {
    // Every pairing of the two lists: two values by two values give four.
    std::vector<double> out;
    for (double a : x) {
        for (double b : y) {
            out.push_back(op(a, b));
        }
    }
    return out;
}

Built Build(FuzzedDataProvider& data, int depth) {
    // At depth 0 only atoms 0 to 2 can be drawn, which ends the recursion. Above that, all of 0 to
    // 11 are open.
    const int choice = data.ConsumeIntegralInRange(0, depth <= 0 ? 2 : 11);
    switch (choice) {
        case 0: {
            const int n = data.ConsumeIntegralInRange(0, 20);
            return {Digits(data, n), {static_cast<double>(n)}, 4};
        }
        case 1: {
            const int n = data.ConsumeIntegralInRange(0, 60);
            // n from 0 to 60 under any root spelling, √0 and √1 included. Its value is the square
            // root.
            return {Pick(data, kRoot) + Digits(data, n), {std::sqrt(static_cast<double>(n))}, 4};
        }
        case 2: {
            const int k = data.ConsumeIntegralInRange(2, 9);
            const int n = data.ConsumeIntegralInRange(2, 30);
            // Coefficient times root is a product, so a unary minus leaves "2√3" bare, while the
            // right side of a division brackets it.
            return {std::to_string(k) + "√" + std::to_string(n), {k * std::sqrt(double(n))}, 3};
        }
        case 3: {
            const int whole = data.ConsumeIntegralInRange(0, 9);
            const int tenths = data.ConsumeIntegralInRange(0, 99);
            // From 10 on, the fraction part counts as hundredths: 3 and 5 give "3.5" = 3.5, and 3
            // and 45 give "3.45" = 3.45.
            return {std::to_string(whole) + "." + std::to_string(tenths),
                    {whole + tenths / (tenths < 10 ? 10.0 : 100.0)},
                    4};
        }
        case 4: {
            const Built inner = Build(data, depth - 1);
            std::vector<double> values;
            for (double v : inner.values) {
                values.push_back(std::sqrt(v));  // NaN below 0: never a root
            }
            return {std::string("√(") + inner.text + ")", values, 4};
        }
        case 5: {
            // Bracketing at 3 leaves products and atoms bare after the minus but wraps sums and
            // signed terms, giving "−(−3)" rather than a bare double minus.
            const Built operand = Bracketed(Build(data, depth - 1), 3);
            std::vector<double> values;
            for (double v : operand.values) {
                values.push_back(-v);
            }
            return {Pick(data, kMinus) + operand.text, values, 2};
        }
        case 6: {
            const Built operand = Bracketed(Build(data, depth - 1), 3);
            std::vector<double> values;
            for (double v : operand.values) {
                // Each operand value v contributes both v and −v.
                values.push_back(v);
                values.push_back(-v);
            }
            return {Pick(data, kPlusMinus) + operand.text, values, 2};
        }
        case 7:
        case 8:
        case 9: {
            const Built left = Bracketed(Build(data, depth - 1), 1);
            // A sum on the right of + or − is bracketed, so "1 − (2 + 3)" keeps its meaning. A sum
            // on the left needs no brackets.
            const Built right = Bracketed(Build(data, depth - 1), 2);
            if (choice == 7) {
                return {
                    left.text + " + " + right.text,
                    Combine(left.values, right.values, [](double a, double b) { return a + b; }),
                    1};
            }
            if (choice == 8) {
                return {
                    left.text + " " + Pick(data, kMinus) + " " + right.text,
                    Combine(left.values, right.values, [](double a, double b) { return a - b; }),
                    1};
            }
            // For a ± b, every pair gives both a + b and a − b.
            std::vector<double> values;
            for (double a : left.values) {
                for (double b : right.values) {
                    values.push_back(a + b);
                    values.push_back(a - b);
                }
            }
            return {left.text + " " + Pick(data, kPlusMinus) + " " + right.text, values, 1};
        }
        case 10: {
            const Built left = Bracketed(Build(data, depth - 1), 2);
            // The right factor must be an atom, so a/(b×c) keeps its brackets. A signed left
            // factor such as "−2" stays bare.
            const Built right = Bracketed(Build(data, depth - 1), 4);
            const bool divide = data.ConsumeBool();
            // The unary + turns both captureless lambdas into plain function pointers, so the
            // conditional has a single type.
            return {left.text + (divide ? "/" : "×") + right.text,
                    Combine(
                        left.values, right.values,
                        divide ? +[](double a, double b) { return a / b; }
                               : +[](double a, double b) { return a * b; }),
                    3};
        }
        default: {
            const Built inner = Build(data, depth - 1);
            return {"(" + inner.text + ")", inner.values, 4};
        }
    }
}

// The floating value of (p + q√s)/r, for comparing with the built values.
double ValueOf(const ExactRoot& x) {
    return (static_cast<double>(x.p) + static_cast<double>(x.q) * std::sqrt(double(x.s))) /
           static_cast<double>(x.r);
}

bool Near(double a, double b) {
    // A relative tolerance near 1e-9, absolute close to 0. A NaN compares false, so a NaN value
    // never counts as a root.
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(b));
}

// An answer judged correct must have every value a root and every root among its values.
void CheckJudged(const Problem& problem, const std::string& typed,
                 const std::vector<double>& values) {
    // Only answers judged correct are checked further; a rejection is never a failure here.
    if (Judge(typed, problem.roots).kind != Verdict::Kind::Correct) {
        return;
    }
    for (double v : values) {
        bool isRoot = false;
        for (const ExactRoot& root : problem.roots) {
            isRoot = isRoot || Near(v, ValueOf(root));
        }
        if (!isRoot) {
            Fail("judged correct, but a value is no root", typed);
        }
    }
    // The two loops together allow no stray value and no missing root, though a root typed twice
    // still passes.
    for (const ExactRoot& root : problem.roots) {
        bool typedIt = false;
        for (double v : values) {
            typedIt = typedIt || Near(v, ValueOf(root));
        }
        if (!typedIt) {
            Fail("judged correct, but a root is missing", typed);
        }
    }
}

void CheckBuilt(const Problem& problem, FuzzedDataProvider& data) {
    std::string typed;
    std::vector<double> values;
    // One to three items, each labelled and joined by a drawn separator, make one answer; their
    // values are pooled.
    const int items = data.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < items; ++i) {
        if (i > 0) {
            typed += Pick(data, kSeparator);
        }
        typed += Pick(data, kLabel);
        // Depth 4 bounds how deeply each expression nests.
        const Built item = Build(data, 4);
        typed += item.text;
        values.insert(values.end(), item.values.begin(), item.values.end());
    }
    CheckJudged(problem, typed, values);
}

// ---- answers in the shapes students write, their numbers right or slightly off

// Mostly the number itself (also when the input runs out), sometimes slightly off.
int Perturbed(FuzzedDataProvider& data, std::int64_t value) {
    const auto v = static_cast<int>(value);
    // Of 16 draws, 1 to 4 change the value (3 becomes −3, 4, 2 or 6) and the other 12 keep it.
    switch (data.ConsumeIntegralInRange(0, 15)) {
        case 1:
            return -v;
        case 2:
            return v + 1;
        case 3:
            return v - 1;
        case 4:
            return 2 * v;
        default:
            return v;
    }
}

std::string SignedText(FuzzedDataProvider& data, int value) {
    // A negative value is written as a drawn minus followed by the digits of its magnitude.
    return value < 0 ? Pick(data, kMinus) + Digits(data, -value) : Digits(data, value);
}

// q√s, the q of 1 left out and a negative q signed.
std::string RootText(FuzzedDataProvider& data, int q, int s) {
    const std::string sign = q < 0 ? Pick(data, kMinus) : "";
    const int size = q < 0 ? -q : q;
    // A q of 1 writes the root alone, so q 1 and s 5 give a root spelling then 5, as in "√5".
    return sign + (size == 1 ? "" : Digits(data, size)) + Pick(data, kRoot) + Digits(data, s);
}

// The text over r, bracketed when it is a sum; nothing added when r is 1.
std::string Over(const std::string& text, bool sum, int r) {
    // Over("3", false, 2) gives "3/2"; with sum set, "−1 + √5" over 2 gives "(−1 + √5)/2".
    if (r == 1) {
        return text;
    }
    return (sum ? "(" + text + ")" : text) + "/" + std::to_string(r);
}

std::string Labelled(FuzzedDataProvider& data, const std::vector<std::string>& items) {
    std::string typed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item has no separator; every item gets a drawn label, which may be empty.
        typed += (i > 0 ? Pick(data, kSeparator) : "") + std::string(Pick(data, kLabel)) + items[i];
    }
    return typed;
}

void CheckShaped(const Problem& problem, FuzzedDataProvider& data) {
    std::vector<std::string> items;
    std::vector<double> values;
    const ExactRoot& first = problem.roots[0];
    // Whether the roots are rational is read from the first root alone.
    if (first.q == 0) {
        for (const ExactRoot& root : problem.roots) {
            const int p = Perturbed(data, root.p);
            const int r = Perturbed(data, root.r);
            const bool minusInside = data.ConsumeBool();
            // With p negative, the minus stands either before the whole fraction or inside
            // brackets: −3 over 2 gives "−3/2" or "(−3)/2".
            items.push_back(p < 0 && !minusInside
                                ? Pick(data, kMinus) + Over(Digits(data, -p), false, r)
                                : Over(SignedText(data, p), p < 0, r));
            // The value follows the perturbed p and r, so a perturbed item carries the value it
            // actually states.
            values.push_back(double(p) / r);
        }
    } else {
        const int p = Perturbed(data, first.p);
        // Radical roots come as a ± pair written once, so the first root alone supplies p, a
        // positive q, s and r.
        const int q = Perturbed(data, first.q < 0 ? -first.q : first.q);
        const int s = Perturbed(data, first.s);
        const int r = Perturbed(data, first.r);
        const double spread = q * std::sqrt(double(s)) / r;
        // With p −2, q 1, s 3 and r 1, the values are −2 + √3 and −2 − √3.
        values = {double(p) / r + spread, double(p) / r - spread};
        const std::string pm = Pick(data, kPlusMinus);
        const std::string rootText = RootText(data, q, s);
        // Four layouts of the same pair. Cases 2 and 3 write each root as a separate item.
        switch (data.ConsumeIntegralInRange(0, 3)) {
            case 0:  // (p ± q√s)/r
                items.push_back(
                    p == 0 ? pm + Over(rootText, false, r)
                           : Over(SignedText(data, p) + " " + pm + " " + rootText, true, r));
                break;
            case 1:  // p/r ± q√s/r
                items.push_back(Over(SignedText(data, p), false, r) + " " + pm + " " +
                                Over(rootText, false, r));
                break;
            case 2:  // (q√s + p)/r, (−q√s + p)/r
                // The root comes first here. Its leading sign is always "−", while the sign before
                // p is drawn from the minus spellings.
                for (const char* sign : {"", "−"}) {
                    items.push_back(Over(sign + rootText + " " +
                                             (p < 0 ? Pick(data, kMinus) : "+") + " " +
                                             Digits(data, p < 0 ? -p : p),
                                         true, r));
                }
                break;
            default:  // (p + q√s)/r, (p − q√s)/r
                for (const char* sign : {" + ", " − "}) {
                    items.push_back(Over(SignedText(data, p) + sign + rootText, true, r));
                }
                break;
        }
    }
    CheckJudged(problem, Labelled(data, items), values);
}

void CheckTyped(const Problem& problem, std::string_view typed) {
    const Verdict verdict = Judge(typed, problem.roots);
    // Every verdict, right or wrong, must carry a reason.
    if (verdict.reason.empty()) {
        Fail("no reason given", typed);
    }
    if (verdict.kind != Verdict::Kind::Correct) {
        return;
    }
    // For a correct verdict the values are reread from the text and tested exactly by Solves, not
    // in floating point.
    const auto values = TypedValues(typed);
    if (!values || values->empty()) {
        Fail("judged correct, but no values read", typed);
    }
    for (const ExactRoot& value : *values) {
        if (!Solves(problem, value)) {
            Fail("judged correct, but a value does not solve the equation", typed);
        }
    }
    std::vector<ExactRoot> distinct;
    for (const ExactRoot& value : *values) {
        bool seen = false;
        for (const ExactRoot& d : distinct) {
            seen = seen || d == value;
        }
        if (!seen) {
            distinct.push_back(value);
        }
    }
    // Each root exactly once: as many distinct values as roots, and no value repeated.
    if (distinct.size() != problem.roots.size() || distinct.size() != values->size()) {
        Fail("judged correct, but not each root once", typed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // An empty input names no problem.
    if (size == 0) {
        return 0;
    }
    // The remainder of the first byte picks the problem and its size picks the check. 0xC5 is 197,
    // and 197 % 18 = 17 selects 9x² − 6x + 1 with shaped answers.
    const Problem& problem = kProblems[bytes[0] % kProblems.size()];
    if (bytes[0] >= 0xC0) {
        FuzzedDataProvider data(bytes + 1, size - 1);
        CheckShaped(problem, data);
    } else if (bytes[0] >= 0x80) {
        FuzzedDataProvider data(bytes + 1, size - 1);
        CheckBuilt(problem, data);
    } else {
        // Below 0x80 the remaining bytes are the typed text itself, whether valid UTF-8 or not.
        CheckTyped(problem, std::string_view(reinterpret_cast<const char*>(bytes + 1), size - 1));
    }
    return 0;
}
