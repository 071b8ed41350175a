/*
 * Exact rational and single-surd arithmetic, with two recursive-descent readers over a TextCursor.
 * ExpressionReader evaluates a sheet's answer expression to one value or a ± pair, and
 * PolynomialReader multiplies out a printed equation into coefficients of degree at most 2. Every
 * arithmetic result passes through Normal, so equal values share one representation, which lets
 * the sorted, deduplicated Values compare with ==. RootsOf and IsRoot reuse the same arithmetic to
 * solve and check quadratics without floating point.
 */
#include "exact_reader.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "text_cursor.h"

namespace kalvenor::sheets {
namespace {

constexpr std::string_view kMinus = "−";

// Returns the square-free part and sets outside so that n = outside² × result: 72 gives 2 with
// outside 6.
std::int64_t SquareFreePart(std::int64_t n, std::int64_t& outside) {
    outside = 1;
    for (std::int64_t f = 2; f * f <= n; ++f) {
        while (n % (f * f) == 0) {
            n /= f * f;
            outside *= f;
        }
    }
    return n;
}

Fraction operator+(const Fraction& x, const Fraction& y) {
    // Sum and product both reduce through MakeFraction, keeping n/d in lowest terms with d > 0.
    return MakeFraction(x.n * y.d + y.n * x.d, x.d * y.d);
}
Fraction operator-(const Fraction& x) {
    // Negating the numerator keeps the terms lowest and d positive, so no reduction is needed.
    return {-x.n, x.d};
}
Fraction operator*(const Fraction& x, const Fraction& y) {
    return MakeFraction(x.n * y.n, x.d * y.d);
}

Real Rational(const Fraction& x) {
    return {x, {0, 1}, 1};
}

// Keeps the Real invariant: a zero surd part resets s to 1, and s = 1 folds q into p since √1 = 1,
// so {1, 2, 1} becomes {3, 0, 1}.
Real Normal(Real x) {
    if (x.q.n == 0) {
        x.s = 1;
    }
    if (x.s == 1) {
        x.p = x.p + x.q;
        x.q = {0, 1};
    }
    return x;
}

std::optional<Real> Add(const Real& x, const Real& y) {
    // Surd parts with different radicands cannot share one Real. A rational operand carries s = 1,
    // so max picks the other's radicand; √2 − √2 cancels and Normal resets s.
    if (x.q.n != 0 && y.q.n != 0 && x.s != y.s) {
        return std::nullopt;
    }
    return Normal({x.p + y.p, x.q + y.q, std::max(x.s, y.s)});
}

Real Negate(const Real& x) {
    return {-x.p, -x.q, x.s};
}

std::optional<Real> Multiply(const Real& x, const Real& y) {
    if (x.q.n != 0 && y.q.n != 0 && x.s != y.s) {
        return std::nullopt;
    }
    const std::int64_t s = std::max(x.s, y.s);
    // (p₁ + q₁√s)(p₂ + q₂√s) = p₁p₂ + q₁q₂s + (p₁q₂ + q₁p₂)√s; when one side is rational its q is
    // 0 and the s term drops out.
    return Normal({x.p * y.p + x.q * y.q * Fraction{s, 1}, x.p * y.q + x.q * y.p, s});
}

std::optional<Real> Divide(const Real& x, const Real& y) {
    // Only a non-zero rational divides: x is multiplied by its reciprocal, with MakeFraction
    // moving any sign to the numerator. A surd divisor gives nothing.
    if (y.q.n != 0 || y.p.n == 0) {
        return std::nullopt;
    }
    return Multiply(x, Rational(MakeFraction(y.p.d, y.p.n)));
}

std::optional<Real> SquareRoot(const Real& x) {
    // Only a non-negative rational has a root here; zero is returned as it is.
    if (x.q.n != 0 || x.p.n < 0) {
        return std::nullopt;
    }
    if (x.p.n == 0) {
        return x;
    }
    // √(n/d) = √(nd)/d
    std::int64_t outside = 1;
    // n·d = outside² · s, so √(n/d) = (outside/d)√s. 2/3 gives 6 and (1/3)√6, while 4/9 gives 36,
    // outside 6, s 1, and Normal folds 6/9 = 2/3 into p.
    const std::int64_t s = SquareFreePart(x.p.n * x.p.d, outside);
    return Normal({{0, 1}, MakeFraction(outside, x.p.d), s});
}

// Orders by the defaulted member-wise comparison and drops repeats, so each set of values has one
// list, and a ± of 0 collapses to one value.
Values Sorted(Values values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// One value or a ± pair; operations apply to each.
using Many = std::vector<Real>;

template <class Operation>
std::optional<Many> Each(const Many& x, const Many& y, Operation operation) {
    // Combining two ± pairs would give four values and is refused, so a result holds at most two
    // values.
    if (x.size() > 1 && y.size() > 1) {
        return std::nullopt;
    }
    Many result;
    for (const Real& left : x) {
        for (const Real& right : y) {
            const std::optional<Real> value = operation(left, right);
            // Any failing operation fails the whole result.
            if (!value) {
                return std::nullopt;
            }
            result.push_back(*value);
        }
    }
    return result;
}

class ExpressionReader {
  public:
    explicit ExpressionReader(std::string_view text) : cursor_(text) {}

    std::optional<Many> Whole() {
        std::optional<Many> value = Expression();
        // Succeeds only when the whole text is consumed.
        if (!value || !cursor_.AtEnd()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    std::optional<Many> Expression() {
        // Lowest precedence: an optional leading ±, then terms joined left to right by " + ", " −
        // " or " ± ", each operator with its spaces.
        const bool plusMinus = cursor_.Take("±");
        std::optional<Many> value = Term();
        if (!value) {
            return std::nullopt;
        }
        if (plusMinus) {
            // A leading ± reads as 0 ± value, so ±√6/3 gives {−√6/3, √6/3}.
            value = PlusMinus({Rational({0, 1})}, *value);
        }
        while (value) {
            if (cursor_.Take(" + ")) {
                value = Sum(value, Term(), false);
            } else if (cursor_.Take(" − ")) {
                value = Sum(value, Term(), true);
            } else if (cursor_.Take(" ± ")) {
                const std::optional<Many> right = Term();
                value = right ? PlusMinus(*value, *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    static std::optional<Many> PlusMinus(const Many& left, const Many& right) {
        // ± needs a single value on each side; lower is left − right and upper is left + right.
        if (left.size() != 1 || right.size() != 1) {
            return std::nullopt;
        }
        const auto lower = Add(left[0], Negate(right[0]));
        const auto upper = Add(left[0], right[0]);
        if (!lower || !upper) {
            return std::nullopt;
        }
        return Many{*lower, *upper};
    }

    static std::optional<Many> Sum(const std::optional<Many>& left,
                                   const std::optional<Many>& right, bool subtract) {
        if (!left || !right) {
            return std::nullopt;
        }
        return Each(*left, *right, [subtract](const Real& x, const Real& y) {
            return Add(x, subtract ? Negate(y) : y);
        });
    }

    std::optional<Many> Term() {
        // × and / bind tighter than + and − and apply left to right: (5 ± 1)/6 divides the pair
        // {4, 6} by 6, giving {2/3, 1}.
        std::optional<Many> value = Juxtaposed();
        while (value) {
            if (cursor_.Take(" × ")) {
                const std::optional<Many> right = Juxtaposed();
                value = right ? Each(*value, *right, Multiply) : std::nullopt;
            } else if (cursor_.Take("/")) {
                const std::optional<Many> right = Juxtaposed();
                value = right ? Each(*value, *right, Divide) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    // "2√5": a number written before a root multiplies it.
    std::optional<Many> Juxtaposed() {
        std::optional<Many> value = Atom();
        // Peek leaves the cursor in place. "2√5" reads 2, sees √, and multiplies by √5, while
        // "√6/3" stops after √6 for Term's /.
        while (value && Peek("√")) {
            const std::optional<Many> right = Atom();
            value = right ? Each(*value, *right, Multiply) : std::nullopt;
        }
        return value;
    }

    bool Peek(std::string_view piece) {
        TextCursor copy = cursor_;
        return copy.Take(piece);
    }

    std::optional<Many> Atom() {
        std::optional<Many> value;
        // √ takes only the next atom, so it covers a number or a bracket, never a whole term.
        if (cursor_.Take("√")) {
            const std::optional<Many> under = Atom();
            if (!under || under->size() != 1) {
                return std::nullopt;
            }
            const std::optional<Real> root = SquareRoot((*under)[0]);
            if (!root) {
                return std::nullopt;
            }
            value = Many{*root};
        } else if (cursor_.Take("(")) {
            value = Expression();
            if (!value || !cursor_.Take(")")) {
                return std::nullopt;
            }
        } else {
            // A negative number is U+2212 directly before digits; −0 is refused.
            const bool negative = cursor_.Take(kMinus);
            const std::optional<int> number = cursor_.TakeNumber();
            if (!number || (negative && *number == 0)) {
                return std::nullopt;
            }
            value = Many{Rational({negative ? -*number : *number, 1})};
        }
        // ² multiplies the value by itself through Each, so squaring a ± pair fails; (−3)² gives
        // 9.
        if (cursor_.Take("²")) {
            value = Each(*value, *value, Multiply);
        }
        return value;
    }

    TextCursor cursor_;
};

// Polynomials of degree at most 2 in x, for the printed equations.
using Terms = std::vector<std::int64_t>;  // coefficient of x⁰, x¹, x²

std::optional<Terms> Times(const Terms& x, const Terms& y) {
    // A convolution of coefficient lists, trimmed of trailing zeros but never empty, that fails
    // above degree 2. (x − 1)(x + 4) is {−1, 1} × {4, 1} = {−4, 3, 1}, while x · x² fails.
    Terms product(x.size() + y.size() - 1, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < y.size(); ++j) {
            product[i + j] += x[i] * y[j];
        }
    }
    while (product.size() > 1 && product.back() == 0) {
        product.pop_back();
    }
    if (product.size() > 3) {
        return std::nullopt;
    }
    return product;
}

Terms Plus(Terms x, const Terms& y, int sign) {
    // Widens x to the longer length, then adds sign × y term by term.
    x.resize(std::max(x.size(), y.size()), 0);
    for (std::size_t i = 0; i < y.size(); ++i) {
        x[i] += sign * y[i];
    }
    return x;
}

class PolynomialReader {
  public:
    explicit PolynomialReader(std::string_view text) : cursor_(text) {}

    std::optional<Polynomial> Equation() {
        const std::optional<Terms> left = Side();
        if (!left || !cursor_.Take(" = ")) {
            return std::nullopt;
        }
        const std::optional<Terms> right = Side();
        if (!right || !cursor_.AtEnd()) {
            return std::nullopt;
        }
        // Left minus right, padded to three coefficients and reordered as a, b, c: (x − 1)(x + 4)
        // = 6 gives {−10, 3, 1}, so a = 1, b = 3, c = −10.
        Terms difference = Plus(*left, *right, -1);
        difference.resize(3, 0);
        return Polynomial{difference[2], difference[1], difference[0]};
    }

  private:
    std::optional<Terms> Side() {
        // The sign read before each term applies to the whole term, so the right side of 2x² =
        // −3(x + 1) gives −3x − 3.
        int sign = cursor_.Take(kMinus) ? -1 : 1;
        Terms sum = {0};
        for (;;) {
            const std::optional<Terms> term = Term();
            if (!term) {
                return std::nullopt;
            }
            sum = Plus(sum, *term, sign);
            if (cursor_.Take(" + ")) {
                sign = 1;
            } else if (cursor_.Take(" − ")) {
                sign = -1;
            } else {
                return sum;
            }
        }
    }

    std::optional<Terms> Term() {
        Terms product = {1};
        int factors = 0;
        // A number may only be the first factor; any number of x's and brackets may follow, each
        // optionally squared, and a bracket holds a full Side.
        bool leadingOne = false;
        for (;;) {
            std::optional<Terms> factor;
            if (cursor_.Take("x")) {
                factor = Terms{0, 1};
            } else if (cursor_.Take("(")) {
                factor = Side();
                if (!factor || !cursor_.Take(")")) {
                    return std::nullopt;
                }
            } else if (factors == 0) {
                const std::optional<int> number = cursor_.TakeNumber();
                if (!number) {
                    return std::nullopt;
                }
                leadingOne = *number == 1;
                factor = Terms{*number};
            } else {
                break;
            }
            if (cursor_.Take("²")) {
                factor = Times(*factor, *factor);
            }
            if (!factor) {
                return std::nullopt;
            }
            const std::optional<Terms> next = Times(product, *factor);
            if (!next) {
                return std::nullopt;
            }
            product = *next;
            ++factors;
        }
        // A leading 1 before another factor, as in 1x², is refused; a lone 1 is accepted.
        if (factors == 0 || (leadingOne && factors > 1)) {
            return std::nullopt;
        }
        return product;
    }

    TextCursor cursor_;
};

}  // namespace

Fraction MakeFraction(std::int64_t n, std::int64_t d) {
    // Moves the sign of d into n, then divides by the gcd; since gcd(0, d) = d, zero becomes 0/1.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = std::gcd(n, d);
    return {n / g, d / g};
}

bool Less(const Fraction& x, const Fraction& y) {
    // Cross-multiplying keeps the order because both denominators are positive.
    return x.n * y.d < y.n * x.d;
}

Real FromRoot(const ExactRoot& root) {
    // (p + q√s)/r becomes p/r + (q/r)√s, normalized.
    return Normal({MakeFraction(root.p, root.r), MakeFraction(root.q, root.r), root.s});
}

std::optional<Values> ReadValues(std::string_view text) {
    const std::optional<Many> values = ExpressionReader(text).Whole();
    if (!values) {
        return std::nullopt;
    }
    // Sorted removes the repeat when a ± collapses, as when √0 gives −1/2 twice.
    return Sorted(*values);
}

std::optional<Values> RootsOf(const Polynomial& e) {
    const std::int64_t d = e.b * e.b - 4 * e.a * e.c;
    // Nothing when a = 0 or the discriminant is negative; otherwise the root exists and 2a is a
    // non-zero rational divisor.
    if (e.a == 0 || d < 0) {
        return std::nullopt;
    }
    const std::optional<Real> root = SquareRoot(Rational({d, 1}));
    const Real minusB = Rational({-e.b, 1});
    const Real twoA = Rational({2 * e.a, 1});
    const auto lower = Add(minusB, Negate(*root));
    const auto upper = Add(minusB, *root);
    // A double root appears once after Sorted: 4x² + 4x + 1 has d = 0, and both ends give −1/2.
    return Sorted({*Divide(*lower, twoA), *Divide(*upper, twoA)});
}

bool IsRoot(const Polynomial& e, const Real& x) {
    const auto square = Multiply(x, x);
    const auto ax2 = Multiply(Rational({e.a, 1}), *square);
    const auto bx = Multiply(Rational({e.b, 1}), x);
    const auto sum = Add(*ax2, *bx);
    const auto total = sum ? Add(*sum, Rational({e.c, 1})) : std::nullopt;
    // Zero only when both the rational and the surd part vanish; every step is exact.
    return total && total->p.n == 0 && total->q.n == 0;
}

std::optional<Polynomial> ReadPrintedEquation(std::string_view text) {
    return PolynomialReader(text).Equation();
}

}  // namespace kalvenor::sheets
