/*
 * Checks the worked text of a problem with exact whole-number arithmetic. SolvesEquation reads the
 * question as a Quadratic and the answer as whole roots or a p ± q√s pair, and compares their sum
 * and product with the coefficients. AreRightSteps runs a StepWalk over the step lines. Each line
 * is sorted by its form and checked against what the walk holds: the current equation, the values
 * reached so far and the roots of the last factorisation. The place where the walk ends is then
 * compared with the answer text. SolvesPrinted puts each answer value into a printed equation and
 * counts roots by the discriminant. IsFinishedAnswer only parses the answer's written shape.
 */
#include "steps_check.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <variant>

#include "exact_reader.h"
#include "sheet_text_reader.h"
#include "text_cursor.h"

namespace kalvenor::sheets {
namespace {

using Roots = std::variant<std::vector<int>, Surd>;

// Divides by each square f² up to n, so 12 fails at f = 2 and 15 passes. 0 and 1 also pass, which
// is why callers require s ≥ 2 separately.
bool IsSquareFree(int n) {
    for (int f = 2; f * f <= n; ++f) {
        if (n % (f * f) == 0) {
            return false;
        }
    }
    return true;
}

// k written as q√s in lowest terms, q at least 2.
bool IsSimplifiedRoot(int k, const Surd& simplified) {
    // For k = 20, q = 2 and s = 5 give 4 × 5 = 20. q = 1 is refused because it would leave the
    // root as it was.
    return simplified.q >= 2 && simplified.s >= 2 && IsSquareFree(simplified.s) &&
           simplified.q * simplified.q * simplified.s == k;
}

// The roots a line that ends with "p ± √k", and possibly "= p ± q√s", has come to.
std::optional<Surd> RootsOfSquare(int p, int k, const std::optional<Surd>& simplified) {
    // √0 and √1 give no surd. Without a simplified form, k must already be square-free: "p ± √3"
    // gives Surd{p, 1, 3}, while a bare "p ± √20" is refused. With one, it must keep p and equal
    // √k, as in "3 ± √20 = 3 ± 2√5" giving {3, 2, 5}.
    if (k < 2) {
        return std::nullopt;
    }
    if (!simplified) {
        return IsSquareFree(k) ? std::optional<Surd>(Surd{p, 1, k}) : std::nullopt;
    }
    if (simplified->p != p || !IsSimplifiedRoot(k, *simplified)) {
        return std::nullopt;
    }
    return simplified;
}

// "x = (−5 ± √(5² − 4 × 2 × 1))/(2 × 2)" or, b even, "x = (−2 ± √(2² − 4 × (−1)))/4": the
// numbers as written, to be compared with the equation's.
struct FractionFormula {
    // The number before ±, with its sign.
    int minusB;
    // The number squared under the root, with its sign.
    int squared;
    bool four;             // "4 × " before a
    std::optional<int> a;  // under the root; left out in the b′ form when a is 1
    // The last factor of the term taken away, with its sign.
    int c;
    bool twoA;  // the denominator "(2 × a)", else "a"
    // The number after "(2 × " or, without it, after the "/".
    int denominator;
};

// A negative number must be in brackets, and a number in brackets must be negative: "(−1)" gives
// −1 and "3" gives 3, but "−1" and "(3)" are refused.
std::optional<int> BracketedSigned(TextCursor& cursor) {
    const bool bracketed = cursor.Take("(");
    const bool negative = cursor.Take("−");
    const std::optional<int> n = cursor.TakeNumber();
    if (!n || negative != bracketed || (bracketed && !cursor.Take(")"))) {
        return std::nullopt;
    }
    return negative ? -*n : *n;
}

std::optional<FractionFormula> ReadFractionFormula(std::string_view text) {
    TextCursor cursor(text);
    FractionFormula f{};
    if (!cursor.Take("x = (")) {
        return std::nullopt;
    }
    const bool negative = cursor.Take("−");
    const std::optional<int> minusB = cursor.TakeNumber();
    if (!minusB || !cursor.Take(" ± √(")) {
        return std::nullopt;
    }
    f.minusB = negative ? -*minusB : *minusB;
    const std::optional<int> squared = BracketedSigned(cursor);
    if (!squared || !cursor.Take("² − ")) {
        return std::nullopt;
    }
    f.squared = *squared;
    // 4 × a × c, a × c or c: the factors of the term taken away.
    std::vector<int> factors;
    do {
        const std::optional<int> factor = BracketedSigned(cursor);
        if (!factor) {
            return std::nullopt;
        }
        factors.push_back(*factor);
    } while (cursor.Take(" × "));
    // One factor is c alone, two are a × c, and three must start with 4. "4 × 2 × 1" gives four
    // set, a = 2, c = 1. "4 × (−1)" gives a = 4, c = −1 with four unset.
    if (factors.size() > 3 || (factors.size() == 3 && factors[0] != 4)) {
        return std::nullopt;
    }
    f.four = factors.size() == 3;
    if (factors.size() >= 2) {
        f.a = factors[factors.size() - 2];
    }
    f.c = factors.back();
    // Both brackets close before the "/". The line must end right after the denominator, so any "=
    // …" continuation goes on its own line.
    if (!cursor.Take("))/")) {
        return std::nullopt;
    }
    f.twoA = cursor.Take("(2 × ");
    const std::optional<int> denominator = cursor.TakeNumber();
    if (!denominator || (f.twoA && !cursor.Take(")")) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    f.denominator = *denominator;
    return f;
}

// Whether the numbers put in are the equation's, in the form its b calls for.
bool IsFormulaOf(const FractionFormula& f, const Quadratic& e) {
    // When b is even, the b′ = b/2 form is required: x = (−b′ ± √(b′² − ac))/a, with no "4 ×", no
    // "2 ×" and a left out under the root when it is 1. When b is odd, the full form is required.
    // For 2x² + 5x − 1 that is minusB −5, squared 5, four, a 2, c −1, twoA and denominator 2, so
    // writing c as 1 fails.
    if (e.b % 2 == 0) {
        const int half = e.b / 2;
        const bool aWritten = e.m != 1 ? f.a == e.m : !f.a.has_value();
        return !f.four && aWritten && f.minusB == -half && f.squared == half && f.c == e.c &&
               !f.twoA && f.denominator == e.m;
    }
    return f.four && f.a == e.m && f.minusB == -e.b && f.squared == e.b && f.c == e.c && f.twoA &&
           f.denominator == e.m;
}

// "x = E = E = …" or "= E = …": the expressions and their values, each the same.
struct Chain {
    // The expressions as written, in order; the last one is matched against the answer text.
    std::vector<std::string> expressions;
    Values values;
};

// "a = b = c" gives ["a", "b", "c"]; text without " = " gives one part.
std::vector<std::string> SplitChain(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t at; (at = text.find(" = ")) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 3);
    }
    parts.emplace_back(text);
    return parts;
}

// A list "R, R" of rationals, ascending and each once; or nothing.
std::optional<Values> ReadList(std::string_view text) {
    // Both sides must read as one value with no surd part, and the first must be smaller. So "1,
    // 2/3" and "12, 12" are refused.
    const std::size_t comma = text.find(", ");
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = ReadValues(text.substr(0, comma));
    const auto second = ReadValues(text.substr(comma + 2));
    if (!first || !second || first->size() != 1 || second->size() != 1 || (*first)[0].q.n != 0 ||
        (*second)[0].q.n != 0 || !Less((*first)[0].p, (*second)[0].p)) {
        return std::nullopt;
    }
    return Values{(*first)[0], (*second)[0]};
}

std::optional<Values> ReadValuesOrList(std::string_view text) {
    if (auto list = ReadList(text)) {
        std::sort(list->begin(), list->end());
        return list;
    }
    // Text containing ", " that failed as a list is refused here instead of being handed to
    // ReadValues.
    if (text.find(", ") != std::string_view::npos) {
        return std::nullopt;
    }
    return ReadValues(text);
}

// The first part sets the values and every later part must read to the same ones. In "3 ± √20 = 3
// ± 2√5" both parts give the same pair.
std::optional<Chain> ReadChain(const std::vector<std::string>& parts) {
    Chain chain;
    for (const std::string& part : parts) {
        const std::optional<Values> values = ReadValuesOrList(part);
        if (!values || (!chain.expressions.empty() && *values != chain.values)) {
            return std::nullopt;
        }
        chain.expressions.push_back(part);
        chain.values = *values;
    }
    return chain;
}

Polynomial AsPolynomial(const Quadratic& e) {
    return {e.m, e.b, e.c};
}

// Walks the step lines in order, holding the equation reached so far. A line naming a rule
// (arranging, multiplying by −1, dividing) uses up the equation line after it too. Other lines are
// checked against the current equation or against the values the line before reached.
class StepWalk {
  public:
    StepWalk(Quadratic equation, bool printed, bool bracketed,
             const std::vector<std::string>& steps)
        : equation_(equation), printed_(printed), bracketed_(bracketed), steps_(steps) {}

    // What the last line came to in the chapter's terms, and its last expression as written.
    const std::optional<Values>& ReachedValues() const { return values_; }
    const std::string& LastExpression() const { return lastExpression_; }

    // Each line read and checked against what came before; the roots the last line gives.
    std::optional<Roots> Walk() {
        // One TakeLine may use up two lines, so the first line of the pair is the one recorded on
        // failure. With no steps, nothing is recorded and no roots come back.
        while (next_ < steps_.size()) {
            const std::size_t first = next_;
            if (!TakeLine()) {
                failedLine_ = steps_[first];
                return std::nullopt;
            }
        }
        // roots_ is reset at every line, so it holds only what the final line gave.
        return roots_;
    }
    const std::string& FailedLine() const { return failedLine_; }

  private:
    bool TakeLine() {
        roots_.reset();
        const std::string_view line = steps_[next_++];
        if (line == "移項して整理すると" || line == "展開して整理すると") {
            // The second phrase marks that brackets were opened; Arranged checks it against the
            // question.
            return Arranged(line == "展開して整理すると");
        }
        if (line == "両辺に −1 をかけると") {
            // The next line must be the equation with all three coefficients negated.
            return NextEquationIs({-equation_.m, -equation_.b, -equation_.c});
        }
        if (const auto m = ReadDivision(line)) {
            return Divided(*m);
        }
        // Factorising and formula lines are not read while the printed shape is unarranged, so a
        // printed question solved straight by factorising fails.
        if (printed_) {
            // Only an arranging line, or a square root taken, may follow a printed shape.
            return Valued(line);
        }
        if (const auto factors = ReadFactorised(line)) {
            return Factorised(*factors);
        }
        if (const auto formula = ReadFormula(line)) {
            return Formula(*formula);
        }
        if (const auto formula = ReadFractionFormula(line)) {
            return FractionFormulaLine(*formula, line);
        }
        // Whole roots count only after a factorisation. Otherwise a line such as "x = 2/3, 1"
        // after a formula goes to Valued.
        if (const auto roots = ReadIntegerRoots(line); roots && !factorRoots_.empty()) {
            return WholeRoots(*roots);
        }
        return Valued(line);
    }

    // A rule line that is the last step fails. The equation that matches becomes the current one,
    // and values reached under the old equation are dropped.
    bool NextEquationIs(const Quadratic& expected) {
        if (next_ == steps_.size()) {
            return false;
        }
        const auto equation = ReadEquation(steps_[next_++]);
        if (!equation || *equation != expected) {
            return false;
        }
        equation_ = *equation;
        values_.reset();
        return true;
    }

    // The printed shape taken over to the left as it stands; 展開 when it had brackets to open.
    bool Arranged(bool expanded) {
        // This needs an unarranged printed shape and the phrase that fits it, so a bracketed
        // question with the moving phrase fails. The next line must be the printed shape's own
        // coefficients over zero: "x² = 5x + 14" must become x² − 5x − 14 = 0.
        if (!printed_ || expanded != bracketed_) {
            return false;
        }
        printed_ = false;
        return NextEquationIs(equation_);
    }

    // The next line must be the equation divided through by m.
    bool Divided(int m) {
        // 0 and 1 are refused, and m must divide every coefficient. −4x² + 20x − 24 divided by −4
        // must give x² − 5x + 6. Dividing by 4 gives −x² + 5x − 6, so a line reading x² − 5x + 6
        // after it fails.
        if (m == 0 || m == 1 || equation_.m % m != 0 || equation_.b % m != 0 ||
            equation_.c % m != 0) {
            return false;
        }
        return NextEquationIs({equation_.m / m, equation_.b / m, equation_.c / m});
    }

    bool FractionFormulaLine(const FractionFormula& formula, std::string_view line) {
        if (!IsFormulaOf(formula, equation_)) {
            return false;
        }
        // The whole line after "x = " is the formula itself, read as values and compared with the
        // equation's exact roots. lastExpression_ is cleared, so the answer cannot end on the
        // formula line; a "= …" line has to follow.
        const auto values = ReadValues(line.substr(std::string_view("x = ").size()));
        if (!values || values != RootsOf(AsPolynomial(equation_))) {
            return false;
        }
        values_ = values;
        lastExpression_.clear();
        return true;
    }

    // "x = …", "= …", "x² = …" or "x + h = …": every expression of the line equal, and equal to
    // what came before: the roots of the equation, or the last line's values.
    bool Valued(std::string_view line) {
        std::string left;
        std::vector<std::string> parts;
        // A "= …" line has no left side. Any other line needs one, or there is nothing to say what
        // its values are of.
        if (line.starts_with("= ")) {
            parts = SplitChain(line.substr(2));
        } else {
            parts = SplitChain(line);
            if (parts.size() < 2) {
                return false;
            }
            left = parts.front();
            parts.erase(parts.begin());
        }
        const std::optional<Chain> chain = ReadChain(parts);
        if (!chain) {
            return false;
        }
        const std::optional<Values> roots = RootsOf(AsPolynomial(equation_));
        if (left.empty()) {
            // A continuation must keep the values of the line before.
            if (!values_ || chain->values != *values_) {
                return false;
            }
        } else if (left == "x²") {
            // The equation with no x-term, c taken over and a divided out.
            const Real square{MakeFraction(-equation_.c, equation_.m), {0, 1}, 1};
            if (equation_.b != 0 || values_ || chain->values != Values{square}) {
                return false;
            }
            printed_ = false;
            return true;
        } else if (left == "x") {
            if (values_) {
                if (chain->values != *values_) {
                    return false;
                }
            } else if (equation_.b != 0 || chain->values != roots) {
                // With an x-term the roots come by factorising, by the formula or from a square.
                return false;
            }
            values_ = chain->values;
        } else if (const std::optional<int> shift = ReadShift(left)) {
            // x + h = ±R: the roots are −h ± R.
            if (values_ || chain->values.size() != 2 ||
                chain->values[0] != Negated(chain->values[1])) {
                return false;
            }
            Values shifted;
            for (const Real& value : chain->values) {
                Real moved = value;
                // Subtracts h in the fraction's own denominator. For (x + 2)² = 9, "x + 2 = ±3"
                // gives −3 − 2 and 3 − 2, which sorted are {−5, 1}.
                moved.p = MakeFraction(value.p.n - std::int64_t{*shift} * value.p.d, value.p.d);
                shifted.push_back(moved);
            }
            std::sort(shifted.begin(), shifted.end());
            if (shifted != roots) {
                return false;
            }
            values_ = shifted;
        } else {
            return false;
        }
        // Any valued line also finishes the printed shape. Its last expression is what the answer
        // text must repeat.
        printed_ = false;
        lastExpression_ = chain->expressions.back();
        return true;
    }

    // Both the rational part and the surd coefficient change sign; s stays.
    static Real Negated(const Real& x) { return {{-x.p.n, x.p.d}, {-x.q.n, x.q.d}, x.s}; }

    // "x + 2" gives 2, "x − 3" gives −3.
    static std::optional<int> ReadShift(std::string_view text) {
        TextCursor cursor(text);
        if (!cursor.Take("x")) {
            return std::nullopt;
        }
        const int sign = cursor.Take(" + ") ? 1 : (cursor.Take(" − ") ? -1 : 0);
        const std::optional<int> h = cursor.TakeNumber();
        // A missing sign, a missing number or h = 0 is refused, and the whole text must be used.
        if (sign == 0 || !h || *h == 0 || !cursor.AtEnd()) {
            return std::nullopt;
        }
        return sign * *h;
    }

    // The two numbers are taken as the roots r1 and r2, so (x − r1)(x − r2) must multiply out to
    // the equation, which needs m = 1. (x + 3)(x − 5) gives roots −3 and 5 and b = −2, so it does
    // not match x² + 2x − 15. The roots are stored before the check so that a later whole-roots
    // line can compare against them.
    bool Factorised(const std::vector<int>& factors) {
        const int r1 = factors[0];
        const int r2 = factors[1];
        factorRoots_ = {std::min(r1, r2), std::max(r1, r2)};
        return equation_.m == 1 && equation_.b == -(r1 + r2) && equation_.c == r1 * r2;
    }

    // Whole roots follow only from a factorisation, and say what it says.
    bool WholeRoots(const std::vector<int>& roots) {
        std::vector<int> expected = factorRoots_;
        // The factor roots are already sorted, so unique leaves a double root once: (x − 12)²
        // expects [12], and "x = 12, 12" fails.
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        if (expected.empty() || roots != expected) {
            return false;
        }
        roots_ = roots;
        return true;
    }

    bool Formula(const FormulaLine& line) {
        // Only for m = 1, as x = p ± √(halfB² + term). For x² − 6x − 11: halfB −3, p 3, term 11, k
        // = 9 + 11 = 20. Keeping c's sign as −11, or using 4 for halfB in x² + 4x + 1, fails.
        const bool numbersPutIn = equation_.m == 1 && equation_.b == 2 * line.halfB &&
                                  line.p == -line.halfB && line.term == -equation_.c;
        if (!numbersPutIn || line.k != line.halfB * line.halfB + line.term) {
            return false;
        }
        const auto roots = RootsOfSquare(line.p, line.k, line.simplified);
        if (roots) {
            roots_ = *roots;
        }
        return roots.has_value();
    }

    Quadratic equation_;
    bool printed_;    // the question's own shape, not yet arranged
    bool bracketed_;  // the question has brackets to open
    const std::vector<std::string>& steps_;
    std::size_t next_ = 0;
    std::vector<int> factorRoots_;
    std::optional<Roots> roots_;
    std::optional<Values> values_;
    std::string lastExpression_;
    std::string failedLine_;
};

std::optional<Roots> ReadRoots(std::string_view answer) {
    // Whole roots are tried first; only if they fail to read is a surd pair tried.
    if (auto whole = ReadIntegerRoots(answer)) {
        return *whole;
    }
    if (auto surd = ReadSurdRoots(answer)) {
        return *surd;
    }
    return std::nullopt;
}

bool SolvesWithWholeRoots(const Quadratic& e, const std::vector<int>& roots) {
    if (roots.size() == 1) {
        const int r = roots[0];
        // One root needs a zero discriminant and r = −b/(2m). x² − 144 with "12" fails because 0 −
        // 4 × (−144) is not 0.
        return e.b * e.b == 4 * e.m * e.c && -e.b == 2 * e.m * r;
    }
    const int r1 = roots[0];
    const int r2 = roots[1];
    // Sum and product times m. For x² + 2x − 15 with −5 and 3: 1 × (−2) = −2 and 1 × (−15) = −15.
    // "3, −5" fails on the order.
    return r1 < r2 && e.m * (r1 + r2) == -e.b && e.m * r1 * r2 == e.c;
}

bool SolvesWithSurdRoots(const Quadratic& e, const Surd& roots) {
    const auto [p, q, s] = roots;
    // The sum 2p and the product p² − q²s, times m. For x² + 4x + 1 with −2 ± √3: 2 × (−2) = −4
    // and 4 − 3 = 1. For 3x² − 42 with ±√14: 3 × (0 − 14) = −42.
    return q >= 1 && s >= 2 && IsSquareFree(s) && e.m * 2 * p == -e.b &&
           e.m * (p * p - q * q * s) == e.c;
}

}  // namespace

testing::AssertionResult SolvesEquation(std::string_view question, std::string_view answer) {
    const auto equation = ReadEquation(question);
    const auto roots = ReadRoots(answer);
    if (!equation || !roots) {
        return testing::AssertionFailure() << "unreadable: " << question << " / " << answer;
    }
    const bool solves = std::holds_alternative<Surd>(*roots)
                            ? SolvesWithSurdRoots(*equation, std::get<Surd>(*roots))
                            : SolvesWithWholeRoots(*equation, std::get<std::vector<int>>(*roots));
    if (!solves) {
        return testing::AssertionFailure() << answer << " are not the roots of " << question;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult AreRightSteps(std::string_view question, std::string_view answer,
                                       const std::vector<std::string>& steps) {
    std::optional<Quadratic> equation = ReadEquation(question);
    // A question ReadEquation cannot read is a printed shape. Its coefficients are narrowed to
    // int, and the walk starts unarranged.
    const bool printed = !equation;
    if (printed) {
        if (const auto polynomial = ReadPrintedEquation(question)) {
            equation = Quadratic{static_cast<int>(polynomial->a), static_cast<int>(polynomial->b),
                                 static_cast<int>(polynomial->c)};
        }
    }
    if (!equation || !answer.starts_with("x = ")) {
        return testing::AssertionFailure() << "unreadable: " << question << " / " << answer;
    }
    // Any bracket in the question means it has brackets to open, so its arranging line must be the
    // expanding one.
    const bool bracketed = question.find('(') != std::string_view::npos;
    StepWalk walk(*equation, printed, bracketed, steps);
    const std::optional<Roots> reached = walk.Walk();
    if (!walk.FailedLine().empty()) {
        return testing::AssertionFailure()
               << "in the steps of " << question << ": " << walk.FailedLine();
    }
    const std::string_view finished = answer.substr(std::string_view("x = ").size());
    // If the last line gave whole or surd roots, they must equal the answer's. Otherwise the walk
    // must have reached values, and its last expression must be the answer text exactly as well as
    // equal in value. So "x = ±√12" does not end at "x = ±2√3".
    const bool endsThere = reached ? reached == ReadRoots(answer)
                                   : walk.ReachedValues() && walk.LastExpression() == finished &&
                                         walk.ReachedValues() == ReadValuesOrList(finished);
    if (!endsThere) {
        return testing::AssertionFailure()
               << "the steps of " << question << " do not end at " << answer;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SolvesPrinted(std::string_view question, std::string_view answer) {
    const auto equation = ReadPrintedEquation(question);
    if (!equation || !answer.starts_with("x = ")) {
        return testing::AssertionFailure() << "unreadable: " << question << " / " << answer;
    }
    const std::string_view roots = answer.substr(std::string_view("x = ").size());
    const auto values = ReadValuesOrList(roots);
    if (!values) {
        return testing::AssertionFailure() << "unreadable answer: " << answer;
    }
    for (const Real& value : *values) {
        // IsRoot checks each value exactly in the printed equation.
        if (!IsRoot(*equation, value)) {
            return testing::AssertionFailure() << answer << " is not a root of " << question;
        }
    }
    // Every root given, each once: as many as the equation has.
    const std::int64_t d = equation->b * equation->b - 4 * equation->a * equation->c;
    // For 4x² = 9, d = 0 − 4 × 4 × (−9) = 144, so two roots are due and "x = 3/2" fails.
    const std::size_t count = d > 0 ? 2 : (d == 0 ? 1 : 0);
    const bool listed = roots.find(", ") != std::string_view::npos;
    // A double root must not carry ±, and two roots must come as a list or with ±.
    if (values->size() != count || (count == 1 && roots.find("±") != std::string_view::npos) ||
        (count == 2 && !listed && roots.find("±") == std::string_view::npos)) {
        return testing::AssertionFailure() << answer << " does not give every root of " << question;
    }
    return testing::AssertionSuccess();
}

namespace {

// Unlike IsSquareFree, n below 2 is refused here, so s of 0 or 1 never passes.
bool SquareFree(std::int64_t n) {
    for (std::int64_t f = 2; f * f <= n; ++f) {
        if (n % (f * f) == 0) {
            return false;
        }
    }
    return n >= 2;
}

// "n" (n ≥ 1) or "n/d" in lowest terms, d ≥ 2; the numerator and denominator given.
std::optional<std::pair<int, int>> TakePositiveRational(TextCursor& cursor) {
    const std::optional<int> n = cursor.TakeNumber();
    if (!n || *n == 0) {
        return std::nullopt;
    }
    if (!cursor.Take("/")) {
        return std::pair{*n, 1};
    }
    const std::optional<int> d = cursor.TakeNumber();
    if (!d || *d < 2 || std::gcd(*n, *d) != 1) {
        return std::nullopt;
    }
    return std::pair{*n, *d};
}

// "q√s" or "√s": q ≥ 2 when written, s square-free; gives q and s.
std::optional<std::pair<int, int>> TakeSurdTerm(TextCursor& cursor) {
    int q = 1;
    if (const auto written = cursor.TakeNumber()) {
        if (*written < 2) {
            return std::nullopt;
        }
        q = *written;
    }
    const std::optional<int> s = cursor.Take("√") ? cursor.TakeNumber() : std::nullopt;
    if (!s || !SquareFree(*s)) {
        return std::nullopt;
    }
    return std::pair{q, *s};
}

std::optional<Fraction> TakeSignedRational(TextCursor& cursor) {
    // A bare 0 is tried on a copy first, since the positive reader refuses 0. Only when it matches
    // does the cursor move; "−0" is refused.
    TextCursor zero = cursor;
    if (zero.TakeNumber() == 0) {
        cursor = zero;
        return Fraction{0, 1};
    }
    const bool negative = cursor.Take("−");
    const auto rational = TakePositiveRational(cursor);
    if (!rational) {
        return std::nullopt;
    }
    return Fraction{negative ? -rational->first : rational->first, rational->second};
}

bool FinishedRoots(std::string_view roots, bool opposites) {
    TextCursor cursor(roots);
    // Opposite roots: ±q√s with an optional denominator d ≥ 2 that is coprime to q, so "±2√6/4"
    // fails. Otherwise ±n or ±n/d. The surd try uses a copy, so the rational read starts again
    // right after ±.
    if (cursor.Take("±")) {
        // ±n, ±n/d, ±q√s, ±q√s/d
        TextCursor surd = cursor;
        if (const auto term = TakeSurdTerm(surd)) {
            if (surd.AtEnd()) {
                return true;
            }
            const std::optional<int> d = surd.Take("/") ? surd.TakeNumber() : std::nullopt;
            return d && *d >= 2 && std::gcd(term->first, *d) == 1 && surd.AtEnd();
        }
        const auto rational = TakePositiveRational(cursor);
        return rational && cursor.AtEnd();
    }
    const bool fraction = cursor.Take("(");
    TextCursor pair = cursor;
    const bool negative = pair.Take("−");
    // "p ± q√s" or "(p ± q√s)/d" needs p ≠ 0, since p = 0 is written with ± alone. In the fraction
    // form, d ≥ 2 and p, q and d share no factor: "(−4 ± 2√19)/6" fails on 2. "−2 ± 3" fails
    // because 3 is no surd term.
    if (const auto p = pair.TakeNumber(); p && *p != 0 && pair.Take(" ± ")) {
        const auto term = TakeSurdTerm(pair);
        if (!term) {
            return false;
        }
        if (!fraction) {
            return pair.AtEnd();
        }
        const std::optional<int> d = pair.Take(")/") ? pair.TakeNumber() : std::nullopt;
        return d && *d >= 2 && std::gcd(std::gcd(*p, term->first), *d) == 1 && pair.AtEnd();
    }
    (void)negative;
    // A bracket that does not open "p ± q√s" is refused.
    if (fraction) {
        return false;
    }
    const auto first = TakeSignedRational(cursor);
    if (!first) {
        return false;
    }
    if (cursor.AtEnd()) {
        return true;
    }
    const auto second = cursor.Take(", ") ? TakeSignedRational(cursor) : std::nullopt;
    // The rational roots must be in ascending order. With opposites set, "−7, 7" fails because
    // opposite roots are written with ±.
    return second && cursor.AtEnd() && Less(*first, *second) &&
           !(opposites && first->n == -second->n && first->d == second->d);
}

}  // namespace

testing::AssertionResult IsFinishedAnswer(std::string_view answer, bool opposites) {
    if (!answer.starts_with("x = ") ||
        !FinishedRoots(answer.substr(std::string_view("x = ").size()), opposites)) {
        return testing::AssertionFailure() << answer << " is not finished";
    }
    return testing::AssertionSuccess();
}

}  // namespace kalvenor::sheets
