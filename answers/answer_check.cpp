/*
 * Checks a typed answer to a quadratic against one or two exact roots and returns a verdict with a
 * Japanese reason. The UTF-8 text is decoded into folded characters, split into tokens, and parsed
 * by a recursive-descent Parser into a flat vector of nodes that refer to each other by index. The
 * Evaluator then gives each item up to four exact values through the surd arithmetic. Judge
 * compares the distinct typed values with the distinct expected roots. On a match, FormCheck walks
 * each item's nodes to see whether it is written in a finished form; otherwise WrongReason looks
 * for a known kind of mistake. Problems found while reading are thrown as ReadFault and become the
 * verdict at Judge, while TypedValues returns only the values, or nothing when reading stops.
 */
#include "answer_check.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "surd_arithmetic.h"

namespace kalvenor::answers {
namespace {

// Counted in decoded characters, not bytes, because Read checks it after Decode.
constexpr std::size_t kLongestAnswer = 200;
// Caps the integer made of all of a number's digits, the decimal ones included, so "3.14" is held
// as 314 and must stay at or under this.
constexpr std::int64_t kLargestNumber = 1'000'000'000;
// With at most 9 decimals, the scale 10^decimals built in Compute and RoundedRoot is at most 10^9
// and fits in int64.
constexpr int kMostDecimals = 9;
// Two ± in one root make four values; more than that is no answer to a quadratic.
constexpr int kMostValuesPerRoot = 4;

// What the student sees. Each reason is one sentence; a place is given as the N-th character,
// counted from 1 as a reader counts.
namespace reason {
// The reasons up to kNotRootList are used while reading; those without a place are passed to a
// verdict as they stand.
constexpr char kCorrect[] = "正しく答えられています。";
constexpr char kEmpty[] = "答えが入力されていません。";
constexpr char kTooLong[] = "答えが長すぎます。";
constexpr char kEndsEarly[] = "式が途中で終わっています。";
constexpr char kTooManyPlusMinus[] = "± が多すぎて読み取れません。";
constexpr char kTwoRadicals[] = "種類のちがう √ がまざった式は計算できません。";
constexpr char kDivideByZero[] = "0 で割ることはできません。";
constexpr char kNegativeRoot[] = "√ の中が負の数になっています。";
constexpr char kNotRootList[] = "式ではなく、x = … の形で解を答えましょう。";

// Form reasons, chosen by FlawReason when the values are right but the writing is not finished.
constexpr char kDecimal[] = "小数ではなく分数で答えましょう。";
constexpr char kWholeDecimal[] = "小数ではなく整数で答えましょう。";
constexpr char kSquareFactor[] = "√ の中の数をもっと小さくできます。";
constexpr char kFractionUnderRoot[] = "√ の中に分数が残っています。";
constexpr char kWholeSquare[] = "√ をはずせる数が残っています。";
constexpr char kReduce[] = "約分できます。";
constexpr char kRootInDenominator[] = "分母に √ が残っています。有理化しましょう。";
constexpr char kDenominatorOne[] = "分母の 1 は書かずに答えましょう。";
constexpr char kNegativeDenominator[] = "分母は正の数にしましょう。";
constexpr char kPlusMinusNumbers[] = "± を使わずに、計算した２つの解を書きましょう。";
constexpr char kSplitFraction[] = "分母をそろえて１つの分数にまとめましょう。";
constexpr char kCompute[] = "計算を最後まで進めましょう。";
constexpr char kDoubleRootTwice[] = "重解は１つだけ書きましょう。";
constexpr char kRepeated[] = "同じ解を２回書いています。";

// Reasons WrongReason picks for values that do not match the roots, tried from most specific to
// least.
constexpr char kRoundedSurd[] = "小数ではなく √ を使って答えましょう。";
constexpr char kRoundedFraction[] = "四捨五入した小数ではなく、分数で答えましょう。";
constexpr char kSignsFlipped[] = "解の符号が逆になっています。";
constexpr char kPartDivided[] = "分子の一部だけを割っています。";
constexpr char kMissing[] = "解が１つ足りません。";
constexpr char kTooMany[] = "解が多すぎます。";
constexpr char kOneWrong[] = "解の１つがちがいます。";
constexpr char kWrong[] = "解がちがいます。";

// Turns a 0-based character index into the 1-based count a reader uses: position 4 gives a
// sentence that starts at the 5th character.
std::string At(std::size_t position, std::string_view sentence) {
    return std::to_string(position + 1) + "文字目" + std::string(sentence);
}
// Quotes the character exactly as typed, taken from Char::text rather than the folded code.
std::string Unexpected(std::size_t position, std::string_view text) {
    return At(position, "の「" + std::string(text) + "」が読み取れません。");
}
// Used for Latin and Greek letters that are neither x nor part of a keyword.
std::string Letter(std::size_t position, std::string_view text) {
    return At(position, "の「" + std::string(text) + "」は使えません。文字は x だけです。");
}
// The place given is the opening bracket, not the end of the text.
std::string Unclosed(std::size_t position) {
    return At(position, "のかっこが閉じていません。");
}
// Points at the first digit of the number, not at the digit that passed the limit.
std::string TooLarge(std::size_t position) {
    return At(position, "の数が大きすぎます（10億まで）。");
}
// The place is the node whose arithmetic gave up, which can be an operator in the middle of the
// answer.
std::string Overflow(std::size_t position) {
    return At(position, "のあたりで数が大きくなりすぎて計算できません。");
}
}  // namespace reason

// Thrown while reading; becomes the verdict as it stands.
struct ReadFault {
    // Mostly Unreadable, but Wrong for a negative number under a root and for an equation typed
    // instead of roots, and both of those carry place 0.
    Verdict::Kind kind;
    std::string reason;
    std::size_t position;
};

// Shorthand for the common case of a reading problem at a given character.
ReadFault Unreadable(std::string reason, std::size_t position) {
    return {Verdict::Kind::Unreadable, std::move(reason), position};
}

// ---- characters

struct Char {
    char32_t code;          // folded: full-width forms, minus signs and the like made ASCII
    std::string_view text;  // as typed
};

// Full-width ASCII is shifted first, so the switch and the upper-case step below also catch
// full-width forms. For example full-width 'Ｘ' (0xFF38) becomes 'X' (0x58) and then 'x', and a
// full-width hyphen-minus becomes '-'. Spaces of every kind become ' ', which Tokenize skips, and
// ∓ is folded to ± because it gives the same pair of roots.
char32_t Fold(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) {
        c -= 0xFEE0;  // full-width ASCII
    }
    switch (c) {
        case 0x3000:
        case '\t':
        case '\n':
        case '\r':
            return ' ';
        case 0x2212:  // minus sign
        case 0x30FC:  // the long vowel mark an IME gives for the minus key
        case 0xFF70:
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0xFE63:
            return '-';
        case 0x2213:  // ∓ gives the same pair of roots
            return 0xB1;
        case 0xD7:
            return '*';
        case 0xF7:
            return '/';
        case 0x3001:  // 、
            return ',';
        case 0x3C7:  // χ
            return 'x';
        default:
            break;
    }
    if (c >= 'A' && c <= 'Z') {
        c += 'a' - 'A';
    }
    return c;
}

// The characters of UTF-8 text, or the place of the first byte that is not UTF-8.
std::vector<Char> Decode(std::string_view text) {
    std::vector<Char> chars;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // The bounds test comes first so a cut-off sequence at the end is never read past.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Two-byte overlongs are already excluded by the lead-byte range, so only three- and
        // four-byte forms need this test.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // The place is the number of characters decoded so far, not a byte offset, to match
            // every other reported place.
            throw Unreadable(reason::At(chars.size(), "に読み取れない文字があります。"),
                             chars.size());
        }
        // Keeps the original bytes next to the folded code so messages can quote exactly what the
        // student typed.
        chars.push_back({Fold(code), text.substr(i, length)});
        i += length;
    }
    return chars;
}

// ---- tokens

enum class Tok {
    Number,
    X,
    Equals,
    Plus,
    Minus,
    PlusMinus,
    Times,
    Slash,
    Open,
    Close,
    Root,
    Separator,
    Square,  // ² or ^: an equation, not roots
    End,
};

// The position is a character index into the decoded text; digits and decimals are only set for
// Number tokens.
struct Token {
    Tok kind;
    std::size_t position;  // in characters
    std::int64_t digits = 0;
    int decimals = 0;  // the number is digits / 10^decimals
};

// Words are stored already folded, so they match the folded codes whatever width or case was
// typed.
struct Keyword {
    std::u32string_view word;  // folded
    Tok kind;
};

// Longest first where one begins another: root before r.
constexpr Keyword kKeywords[] = {
    {U"sqrt", Tok::Root},
    {U"root", Tok::Root},
    {U"\u30EB-\u30C8", Tok::Root},  // ルート, its ー folded to a minus
    {U"or", Tok::Separator},
    {U"\u307E\u305F\u306F", Tok::Separator},  // または
    {U"\u304B", Tok::Separator},              // か
    {U"r", Tok::Root},
};

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Callers always pass an index below chars.size(), so the subtraction cannot wrap.
bool Matches(const std::vector<Char>& chars, std::size_t at, std::u32string_view word) {
    if (chars.size() - at < word.size()) {
        return false;
    }
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (chars[at + k].code != word[k]) {
            return false;
        }
    }
    return true;
}

// Advances i by reference and stops on the first character that is not part of the number. A point
// counts only once and only when a digit follows, so in "3." the point is left over and Tokenize
// rejects it. The limits are checked after every digit: "0.0000000001" fails at its 10th decimal,
// and an 11-digit integer fails as soon as it exceeds 10^9.
Token ReadNumber(const std::vector<Char>& chars, std::size_t& i) {
    Token token{Tok::Number, i};
    bool point = false;
    for (; i < chars.size(); ++i) {
        const char32_t c = chars[i].code;
        if (c == '.' && !point && i + 1 < chars.size() && IsDigit(chars[i + 1].code)) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) {
            break;
        }
        token.digits = token.digits * 10 + static_cast<std::int64_t>(c - '0');
        token.decimals += point ? 1 : 0;
        if (token.digits > kLargestNumber || token.decimals > kMostDecimals) {
            throw Unreadable(reason::TooLarge(token.position), token.position);
        }
    }
    return token;
}

// Keywords are tried before single characters, so "or" and "root" become tokens instead of
// reaching the letter error, and a list such as "x = 2 or x = 3" splits into two items.
std::vector<Token> Tokenize(const std::vector<Char>& chars) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < chars.size()) {
        const char32_t c = chars[i].code;
        const std::size_t at = i;
        if (c == ' ') {
            ++i;
            continue;
        }
        if (IsDigit(c)) {
            tokens.push_back(ReadNumber(chars, i));
            continue;
        }
        // kKeywords is searched in array order, and the first match wins.
        const auto keyword =
            std::find_if(std::begin(kKeywords), std::end(kKeywords),
                         [&](const Keyword& k) { return Matches(chars, i, k.word); });
        if (keyword != std::end(kKeywords)) {
            tokens.push_back({keyword->kind, at});
            i += keyword->word.size();
            continue;
        }
        Tok kind = Tok::End;
        std::size_t length = 1;
        switch (c) {
            case 'x':
                kind = Tok::X;
                // x₁ =, x₂ =
                if (i + 1 < chars.size() &&
                    (chars[i + 1].code == 0x2081 || chars[i + 1].code == 0x2082)) {
                    // The subscript ₁ or ₂ is eaten along with the x, so "x₁ = 2" reads as the
                    // label x =.
                    length = 2;
                }
                break;
            case '=':
                kind = Tok::Equals;
                break;
            case '+':
                kind = Tok::Plus;
                if (Matches(chars, i, U"+-")) {
                    kind = Tok::PlusMinus;
                    length = 2;
                } else if (Matches(chars, i, U"+/-")) {
                    kind = Tok::PlusMinus;
                    length = 3;
                }
                break;
            case '-':
                kind = Tok::Minus;
                break;
            case 0xB1:
                kind = Tok::PlusMinus;
                break;
            case '*':
                kind = Tok::Times;
                break;
            case '/':
                kind = Tok::Slash;
                break;
            case '(':
                kind = Tok::Open;
                break;
            case ')':
                kind = Tok::Close;
                break;
            case 0x221A:
                kind = Tok::Root;
                break;
            case ',':
            case ';':
                kind = Tok::Separator;
                break;
            case 0xB2:
            case '^':
                kind = Tok::Square;
                break;
            default:
                // Latin letters and the Greek block get the message that only x may be used;
                // everything else is reported as unreadable.
                if ((c >= 'a' && c <= 'z') || (c >= 0x391 && c <= 0x3C9)) {
                    throw Unreadable(reason::Letter(at, chars[at].text), at);
                }
                throw Unreadable(reason::Unexpected(at, chars[at].text), at);
        }
        tokens.push_back({kind, at});
        i += length;
    }
    // Every token list ends with End at the character count, so the parser's look-ahead of one
    // token past an X or the current token always stays inside the vector.
    tokens.push_back({Tok::End, chars.size()});
    return tokens;
}

// An equation or an expression in x rather than roots: x², 2x, x + 1 = 0; x = only as a label
// at the start of a root.
bool IsNotRootList(const std::vector<Token>& tokens) {
    // tokens[i + 1] is always present here because X is never the last token; End follows.
    const auto isLabel = [&](std::size_t i) {
        return tokens[i].kind == Tok::X && tokens[i + 1].kind == Tok::Equals &&
               (i == 0 || tokens[i - 1].kind == Tok::Separator);
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Tok kind = tokens[i].kind;
        if (kind == Tok::Square || (kind == Tok::X && !isLabel(i)) ||
            (kind == Tok::Equals && (i == 0 || !isLabel(i - 1)))) {
            return true;
        }
    }
    return false;
}

// ---- expressions

struct Values {
    // Fixed room for four values, since Push refuses a fifth. Only the first count entries are
    // meaningful.
    std::array<ExactRoot, kMostValuesPerRoot> items{};
    int count = 0;
};

// A node's children are indices into the shared node vector, with -1 meaning none. digits and
// decimals are used only by Number nodes, and values is filled in by the Evaluator.
struct Node {
    enum class Op {
        Number,
        Root,
        Negate,
        PlusMinusSign,  // ±a
        Add,
        Subtract,
        PlusMinus,  // a ± b
        Multiply,
        Divide,
        Group,  // (a)
    };
    Op op = Op::Number;
    std::size_t position = 0;
    // Add, Subtract, PlusMinus, Multiply and Divide use both children; Root, Negate, PlusMinusSign
    // and Group use only a.
    int a = -1;
    int b = -1;
    std::int64_t digits = 0;
    int decimals = 0;
    Values values;
};

using Op = Node::Op;

// Builds nodes bottom-up, so a child is always added before its parent and has a smaller index.
// The grammar is: List = Item {separator Item}; Item = [x =] Sum; Sum = Unary {(+|−|±) Unary};
// Unary = (−|±) Unary | Product; Product = Factor {(×|/) [−] Factor | implicit Factor}; Factor =
// number | √ Factor | ( Sum ). Because a sign sits above Product, "−2√3" becomes
// Negate(Multiply(2, Root 3)), which FormCheck relies on.
class Parser {
  public:
    Parser(const std::vector<Char>& chars, const std::vector<Token>& tokens,
           std::vector<Node>& nodes)
        : chars_(chars), tokens_(tokens), nodes_(nodes) {}

    // The root expressions typed, one per root or ± pair.
    std::vector<int> List() {
        // There is always at least one item. A trailing separator, as in "x = 2,", makes the next
        // Item reach End and report that the expression ends early.
        std::vector<int> items{Item()};
        for (;;) {
            if (Peek() == Tok::Separator) {
                ++next_;
                items.push_back(Item());
            } else if (Peek() == Tok::End) {
                return items;
            } else {
                throw Fault();
            }
        }
    }

  private:
    Tok Peek() const { return tokens_[next_].kind; }

    // At End no character exists to quote, so a fixed reason is used instead.
    ReadFault Fault() const {
        const Token& token = tokens_[next_];
        if (token.kind == Tok::End) {
            return Unreadable(reason::kEndsEarly, token.position);
        }
        return Unreadable(reason::Unexpected(token.position, chars_[token.position].text),
                          token.position);
    }

    // Returns an index rather than a reference, so later push_backs that move the vector leave
    // earlier results usable.
    int Add(Op op, std::size_t position, int a = -1, int b = -1) {
        Node node;
        node.op = op;
        node.position = position;
        node.a = a;
        node.b = b;
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size() - 1);
    }

    // The label is skipped only when x is directly followed by =, so a bare x reaches Factor and
    // stops the parse.
    int Item() {
        if (Peek() == Tok::X && tokens_[next_ + 1].kind == Tok::Equals) {
            next_ += 2;
        }
        return Sum();
    }

    // Left-associative: "1 − 2 + 3" becomes Add(Subtract(1, 2), 3). Each new node takes the
    // operator's position.
    int Sum() {
        int left = Unary();
        for (;;) {
            const Tok kind = Peek();
            if (kind != Tok::Plus && kind != Tok::Minus && kind != Tok::PlusMinus) {
                return left;
            }
            const std::size_t at = tokens_[next_++].position;
            const int right = Unary();
            // PlusMinus here is the binary a ± b; a leading ± is handled by Unary as
            // PlusMinusSign.
            const Op op = kind == Tok::Plus    ? Op::Add
                          : kind == Tok::Minus ? Op::Subtract
                                               : Op::PlusMinus;
            left = Add(op, at, left, right);
        }
    }

    // Recurses, so "−−3" and "±−3" are read; FormCheck rejects such doubled signs later.
    int Unary() {
        const Tok kind = Peek();
        if (kind == Tok::Minus || kind == Tok::PlusMinus) {
            const std::size_t at = tokens_[next_++].position;
            const int operand = Unary();
            return Add(kind == Tok::Minus ? Op::Negate : Op::PlusMinusSign, at, operand);
        }
        return Product();
    }

    // Implicit multiplication applies only before a root or an opening bracket. In "2 3" the
    // product stops and List stops the parse at the second number.
    int Product() {
        int left = Factor();
        for (;;) {
            const Tok kind = Peek();
            const std::size_t at = tokens_[next_].position;
            if (kind == Tok::Times || kind == Tok::Slash) {
                ++next_;
                // 3/−2: read, for the form check to point at the sign
                int right = -1;
                // Only one minus is taken after × or /. "3/−2" becomes Divide(3, Negate(2)), which
                // the form check reports as a negative denominator.
                if (Peek() == Tok::Minus) {
                    const std::size_t sign = tokens_[next_++].position;
                    right = Add(Op::Negate, sign, Factor());
                } else {
                    right = Factor();
                }
                left = Add(kind == Tok::Times ? Op::Multiply : Op::Divide, at, left, right);
            } else if (kind == Tok::Root || kind == Tok::Open) {  // 2√3, 2(1 + √3)
                left = Add(Op::Multiply, at, left, Factor());
            } else {
                return left;
            }
        }
    }

    // A root takes only one Factor, so "√2 + 1" is Root(2) + 1, and "√(2 + 1)" needs the brackets.
    int Factor() {
        const Token& token = tokens_[next_];
        switch (token.kind) {
            case Tok::Number:
                ++next_;
                {
                    const int number = Add(Op::Number, token.position);
                    nodes_[number].digits = token.digits;
                    nodes_[number].decimals = token.decimals;
                    return number;
                }
            case Tok::Root: {
                ++next_;
                const int operand = Factor();
                return Add(Op::Root, token.position, operand);
            }
            case Tok::Open: {
                ++next_;
                const int inner = Sum();
                if (Peek() != Tok::Close) {
                    if (Peek() == Tok::End) {
                        // A bracket still open at the end gets its own reason, pointing at the
                        // bracket; any other stray token falls through to Fault.
                        throw Unreadable(reason::Unclosed(token.position), token.position);
                    }
                    throw Fault();
                }
                ++next_;
                return Add(Op::Group, token.position, inner);
            }
            default:
                throw Fault();
        }
    }

    const std::vector<Char>& chars_;
    const std::vector<Token>& tokens_;
    std::vector<Node>& nodes_;
    std::size_t next_ = 0;
};

// ---- values

class Evaluator {
  public:
    // Values are written into the nodes themselves so FormCheck and RoundedRoot can read every
    // node's values afterwards.
    explicit Evaluator(std::vector<Node>& nodes) : nodes_(nodes) {}

    // Recurses through Compute, so every node under an item has its values set once the item
    // returns.
    const Values& Evaluate(int index) {
        Node& node = nodes_[index];
        try {
            node.values = Compute(node);
        } catch (const ArithmeticFault& fault) {
            // A child's problem has already become a ReadFault, which this catch does not take, so
            // the place reported is the innermost node whose arithmetic failed.
            throw Translate(fault, node.position);
        }
        return node.values;
    }

  private:
    // Overflow, division by zero and mixed radicals make the answer unreadable. A negative
    // radicand instead falls out of the switch and makes it wrong, with no place.
    static ReadFault Translate(const ArithmeticFault& fault, std::size_t position) {
        using Kind = ArithmeticFault::Kind;
        switch (fault.kind) {
            case Kind::Overflow:
                return Unreadable(reason::Overflow(position), position);
            case Kind::DivideByZero:
                return Unreadable(reason::kDivideByZero, position);
            case Kind::TwoRadicals:
                return Unreadable(reason::kTwoRadicals, position);
            case Kind::NegativeRoot:
                break;
        }
        return {Verdict::Kind::Wrong, reason::kNegativeRoot, 0};
    }

    // Refuses a fifth value. "±1 ± 2 ± 3" gives 2 values, then 4, and fails on the fifth of the 8
    // the last ± would produce.
    static void Push(Values& values, const ExactRoot& value, std::size_t position) {
        if (values.count == kMostValuesPerRoot) {
            throw Unreadable(reason::kTooManyPlusMinus, position);
        }
        values.items[static_cast<std::size_t>(values.count++)] = value;
    }

    // Maps each value one to one, so the count is unchanged.
    template <typename Function>
    static Values EachOf(const Values& operand, Function function) {
        Values out;
        for (int i = 0; i < operand.count; ++i) {
            out.items[static_cast<std::size_t>(i)] =
                function(operand.items[static_cast<std::size_t>(i)]);
        }
        out.count = operand.count;
        return out;
    }

    // A number becomes digits over 10^decimals: "2.5" is built as Rational(25, 10). Any other
    // operator first evaluates its a child.
    Values Compute(const Node& node) {
        if (node.op == Op::Number) {
            std::int64_t scale = 1;
            for (int i = 0; i < node.decimals; ++i) {
                scale *= 10;
            }
            Values out;
            Push(out, Rational(node.digits, scale), node.position);
            return out;
        }
        // Every operator other than Number has an a child, so evaluating it before the switch is
        // safe.
        const Values a = Evaluate(node.a);
        switch (node.op) {
            case Op::Root:
                return EachOf(a, SquareRoot);
            case Op::Negate:
                return EachOf(a, Negated);
            case Op::Group:
                return a;
            case Op::PlusMinusSign: {
                Values out;
                for (int i = 0; i < a.count; ++i) {
                    const ExactRoot& value = a.items[static_cast<std::size_t>(i)];
                    Push(out, value, node.position);
                    Push(out, Negated(value), node.position);
                }
                return out;
            }
            default:
                break;
        }
        // Binary operators combine every value of a with every value of b, in that order, so
        // counts multiply, and PlusMinus doubles them again.
        const Values b = Evaluate(node.b);
        Values out;
        for (int i = 0; i < a.count; ++i) {
            for (int j = 0; j < b.count; ++j) {
                const ExactRoot& x = a.items[static_cast<std::size_t>(i)];
                const ExactRoot& y = b.items[static_cast<std::size_t>(j)];
                switch (node.op) {
                    case Op::Add:
                        Push(out, Plus(x, y), node.position);
                        break;
                    case Op::Subtract:
                        Push(out, Minus(x, y), node.position);
                        break;
                    case Op::PlusMinus:
                        Push(out, Plus(x, y), node.position);
                        Push(out, Minus(x, y), node.position);
                        break;
                    case Op::Multiply:
                        Push(out, Times(x, y), node.position);
                        break;
                    // Divide is the only operator that can reach this branch.
                    default:
                        Push(out, DividedBy(x, y), node.position);
                        break;
                }
            }
        }
        return out;
    }

    std::vector<Node>& nodes_;
};

// ---- form

// Why a right value is not yet a finished answer; None when it is.
enum class Flaw {
    None,
    Decimal,
    WholeDecimal,
    SquareFactor,
    FractionUnderRoot,
    WholeSquare,
    Reduce,
    RootInDenominator,
    DenominatorOne,
    NegativeDenominator,
    PlusMinusNumbers,
    SplitFraction,
    Compute,
};

// None never reaches here from Finished; it shares the Compute reason only to keep the switch
// complete.
const char* FlawReason(Flaw flaw) {
    switch (flaw) {
        case Flaw::Decimal:
            return reason::kDecimal;
        case Flaw::WholeDecimal:
            return reason::kWholeDecimal;
        case Flaw::SquareFactor:
            return reason::kSquareFactor;
        case Flaw::FractionUnderRoot:
            return reason::kFractionUnderRoot;
        case Flaw::WholeSquare:
            return reason::kWholeSquare;
        case Flaw::Reduce:
            return reason::kReduce;
        case Flaw::RootInDenominator:
            return reason::kRootInDenominator;
        case Flaw::DenominatorOne:
            return reason::kDenominatorOne;
        case Flaw::NegativeDenominator:
            return reason::kNegativeDenominator;
        case Flaw::PlusMinusNumbers:
            return reason::kPlusMinusNumbers;
        case Flaw::SplitFraction:
            return reason::kSplitFraction;
        case Flaw::Compute:
        case Flaw::None:
            break;
    }
    return reason::kCompute;
}

// The finished forms: an integer; a square-free root with a whole coefficient (√3, 2√3); a
// fraction in lowest terms over a positive whole denominator of such a numerator, or of a
// numerator of one integer and one root term in brackets ((−5 ± √17)/4); a minus or ± before any
// of these; and at the top, one rational and one irrational term joined by +, − or ±, in either
// order, two fractions only when they share their denominator (−5/4 ± √17/4).
class FormCheck {
  public:
    explicit FormCheck(const std::vector<Node>& nodes) : nodes_(nodes) {}

    // At the top an item is one term or a sum of exactly two. The first term may carry a sign; the
    // second may not, since the operator is its sign. For "−5/4 ± √17/4" both terms pass, and
    // their equal denominators give None.
    Flaw Item(int index) const {
        const Node& node = Unbracketed(index);
        if (!IsSum(node)) {
            return Term(node, true);
        }
        const Node& first = nodes_[node.a];
        const Node& second = nodes_[node.b];
        // Sums are left-associative, so a third term shows up as a sum in the first slot.
        if (IsSum(first)) {
            return Flaw::Compute;  // three terms or more
        }
        if (const Flaw flaw = Term(first, true); flaw != Flaw::None) {
            return flaw;
        }
        if (const Flaw flaw = Term(second, false); flaw != Flaw::None) {
            return flaw;
        }
        if (const Flaw flaw = OneOfEach(node, first, second); flaw != Flaw::None) {
            return flaw;
        }
        // Neither term being a fraction passes. Exactly one fraction, as in "1 + √17/4", or two
        // fractions over different denominators, such as /4 and /2, asks for one common fraction.
        const int firstDenominator = Denominator(first);
        const int secondDenominator = Denominator(second);
        if (firstDenominator < 0 && secondDenominator < 0) {
            return Flaw::None;
        }
        if (firstDenominator < 0 || secondDenominator < 0 ||
            !(nodes_[firstDenominator].values.items[0] ==
              nodes_[secondDenominator].values.items[0])) {
            return Flaw::SplitFraction;
        }
        return Flaw::None;
    }

  private:
    // Strips any number of bracket pairs, so "((3))" is judged as 3.
    const Node& Unbracketed(int index) const {
        while (nodes_[index].op == Op::Group) {
            index = nodes_[index].a;
        }
        return nodes_[index];
    }

    static bool IsSum(const Node& node) {
        return node.op == Op::Add || node.op == Op::Subtract || node.op == Op::PlusMinus;
    }

    // One rational and one irrational term: 2 ± 3 and √3 + √3 are still to be worked out.
    static Flaw OneOfEach(const Node& sum, const Node& first, const Node& second) {
        // Only the first value of each term is looked at.
        const bool firstRational = IsRational(first.values.items[0]);
        const bool secondRational = IsRational(second.values.items[0]);
        if (firstRational && secondRational) {
            return sum.op == Op::PlusMinus ? Flaw::PlusMinusNumbers : Flaw::Compute;
        }
        return firstRational == secondRational ? Flaw::Compute : Flaw::None;
    }

    // The denominator node of a fraction term (under its sign), or −1.
    int Denominator(const Node& term) const {
        // Goes through signs and brackets, so "−(5/4)" still yields the node of 4.
        const Node* node = &term;
        while (node->op == Op::Negate || node->op == Op::PlusMinusSign || node->op == Op::Group) {
            node = &nodes_[node->a];
        }
        return node->op == Op::Divide ? node->b : -1;
    }

    // Tests run in order: a radicand that is not a number, one with decimals, p up to 1, then the
    // split from SplitSquareFactor. A computed radicand such as √(2×3) is Compute, and √2.5 is
    // Decimal.
    Flaw Root(const Node& node) const {
        const Node& operand = Unbracketed(node.a);
        const ExactRoot& value = operand.values.items[0];
        if (operand.op != Op::Number) {
            return IsRational(value) && value.r != 1 ? Flaw::FractionUnderRoot : Flaw::Compute;
        }
        if (operand.decimals > 0) {
            return Flaw::Decimal;
        }
        if (value.p <= 1) {
            return Flaw::WholeSquare;
        }
        const SquareFactor split = SplitSquareFactor(value.p);
        return split.s == 1 ? Flaw::WholeSquare : split.k > 1 ? Flaw::SquareFactor : Flaw::None;
    }

    // A term of a sum at the top, or the whole root; a sign only where `signed` allows.
    Flaw Term(const Node& node, bool signedTerm) const {
        // A fraction is judged as a whole by Fraction. A sign is accepted once, and its operand is
        // then judged without one.
        switch (node.op) {
            case Op::Divide:
                return Fraction(node);
            case Op::Negate:
            case Op::PlusMinusSign:
                return signedTerm ? Term(nodes_[node.a], false) : Flaw::Compute;
            case Op::Group: {
                const Node& inner = Unbracketed(node.a);
                // A bracketed sum as a term, as in "(1 + √3)" at the top, still has brackets to
                // remove.
                return IsSum(inner) ? Flaw::Compute : Term(inner, signedTerm);
            }
            default:
                return Whole(node, false);
        }
    }

    // A term without a fraction: 3, √3, 2√3; in brackets also −3.
    Flaw Whole(const Node& node, bool signedTerm) const {
        // Only a number, a root, or a number times a root is whole. "√3×2", with the root first,
        // is Compute.
        switch (node.op) {
            case Op::Number:
                if (node.decimals > 0) {
                    return node.values.items[0].r == 1 ? Flaw::WholeDecimal : Flaw::Decimal;
                }
                return Flaw::None;
            case Op::Root:
                return Root(node);
            case Op::Multiply: {
                const Node& coefficient = nodes_[node.a];
                const Node& root = nodes_[node.b];
                if (coefficient.op != Op::Number || root.op != Op::Root) {
                    return Flaw::Compute;
                }
                if (const Flaw flaw = Whole(coefficient, false); flaw != Flaw::None) {
                    return flaw;
                }
                if (coefficient.values.items[0].p <= 1) {
                    return Flaw::Compute;  // 0√3, 1√3
                }
                return Root(root);
            }
            case Op::Negate:
                // Only a bracket turns signs on, so "(−3)" passes here while a bare sign reaching
                // Whole does not.
                return signedTerm ? Whole(nodes_[node.a], false) : Flaw::Compute;
            case Op::Group:
                // Bracketed content may start with a minus, as in the first term of "(−5 ±
                // √17)/4".
                return Whole(Unbracketed(node.a), true);
            default:
                return Flaw::Compute;
        }
    }

    // In brackets over a denominator: one integer and one root term.
    Flaw Numerator(const Node& node) const {
        // Only a bracketed sum may stand over a denominator; anything else must be a whole term.
        const Node& inner = node.op == Op::Group ? Unbracketed(node.a) : node;
        if (!IsSum(inner)) {
            return Whole(node, false);
        }
        if (node.op != Op::Group) {
            return Flaw::Compute;
        }
        const Node& first = nodes_[inner.a];
        const Node& second = nodes_[inner.b];
        if (IsSum(first)) {
            return Flaw::Compute;
        }
        // The first term inside the brackets may be signed; the second gets its sign from the
        // operator.
        if (const Flaw flaw = Whole(first, true); flaw != Flaw::None) {
            return flaw;
        }
        if (const Flaw flaw = Whole(second, false); flaw != Flaw::None) {
            return flaw;
        }
        return OneOfEach(inner, first, second);
    }

    // The checks run in order, and the first one that fails is reported. A root anywhere below the
    // bar comes first, then a negative denominator, then a computed one, as in "1/2/3", which
    // parses as (1/2)/3. After that come a decimal denominator, a denominator of 1, the
    // numerator's own form, and finally reduction.
    Flaw Fraction(const Node& node) const {
        const Node& denominator = Unbracketed(node.b);
        // HasRoot searches the raw child, brackets and all, so "1/(2√3)" is caught as well.
        if (HasRoot(node.b)) {
            return Flaw::RootInDenominator;
        }
        const ExactRoot& below = denominator.values.items[0];
        // Sign is taken on the value, so "3/(−2)" and "3/−2" both land here.
        if (Sign(below) < 0) {
            return Flaw::NegativeDenominator;
        }
        if (denominator.op != Op::Number) {
            return Flaw::Compute;
        }
        if (denominator.decimals > 0) {
            return Whole(denominator, false);
        }
        if (below.p == 1) {
            return Flaw::DenominatorOne;
        }
        if (const Flaw flaw = Numerator(nodes_[node.a]); flaw != Flaw::None) {
            return flaw;
        }
        const ExactRoot& above = nodes_[node.a].values.items[0];
        // An r other than 1 in the numerator's value is still Compute, even when its form passed.
        if (above.r != 1) {
            return Flaw::Compute;
        }
        // Reduction is required whenever the gcd of the numerator's p and q and the denominator's
        // p is above 1.
        return Gcd(Gcd(above.p, above.q), below.p) > 1 ? Flaw::Reduce : Flaw::None;
    }

    // Walks both children recursively, through brackets and every operator.
    bool HasRoot(int index) const {
        const Node& node = nodes_[index];
        return node.op == Op::Root || (node.a >= 0 && HasRoot(node.a)) ||
               (node.b >= 0 && HasRoot(node.b));
    }

    const std::vector<Node>& nodes_;
};

// ---- the answer as read

struct Reading {
    // Nodes are shared by all items. items holds each item's top node index, in the order typed.
    std::vector<Node> nodes;
    std::vector<int> items;
    std::vector<ExactRoot> values;  // every item's values in order
};

// The length limit is tested after decoding, so it counts characters, and the place it reports is
// just past the 200th. Only End in the tokens means the text was empty or only spaces. reserve is
// a capacity hint; nodes are reached by index, so going past it is harmless.
Reading Read(std::string_view typed) {
    const std::vector<Char> chars = Decode(typed);
    if (chars.size() > kLongestAnswer) {
        throw Unreadable(reason::kTooLong, kLongestAnswer);
    }
    const std::vector<Token> tokens = Tokenize(chars);
    if (tokens.size() == 1) {
        throw Unreadable(reason::kEmpty, 0);
    }
    Reading reading;
    reading.nodes.reserve(tokens.size());
    Parser parser(chars, tokens, reading.nodes);
    try {
        reading.items = parser.List();
    } catch (const ReadFault&) {
        // Only parse failures are replaced by the reason for an equation typed instead of roots.
        // Problems from decoding or tokenizing, such as the letter y, keep their own reason.
        if (IsNotRootList(tokens)) {
            throw ReadFault{Verdict::Kind::Wrong, reason::kNotRootList, 0};
        }
        throw;
    }
    Evaluator evaluator(reading.nodes);
    // Items are evaluated in order and their values appended, so duplicates survive here and
    // Finished uses them to spot a repeated root.
    for (int item : reading.items) {
        const Values& values = evaluator.Evaluate(item);
        reading.values.insert(reading.values.end(), values.items.begin(),
                              values.items.begin() + values.count);
    }
    return reading;
}

// ---- judging

bool Contains(const std::vector<ExactRoot>& set, const ExactRoot& value) {
    // A linear search using ExactRoot's ==.
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Keeps the first of each repeated value, in order.
std::vector<ExactRoot> Distinct(const std::vector<ExactRoot>& values) {
    std::vector<ExactRoot> distinct;
    for (const ExactRoot& value : values) {
        if (!Contains(distinct, value)) {
            distinct.push_back(value);
        }
    }
    return distinct;
}

// Both inputs come from Distinct, so equal size and one-way inclusion mean the same set.
bool SameSet(const std::vector<ExactRoot>& a, const std::vector<ExactRoot>& b) {
    return a.size() == b.size() &&
           std::all_of(a.begin(), a.end(), [&](const ExactRoot& x) { return Contains(b, x); });
}

// True when every value of a is in b; an empty a is a subset.
bool Subset(const std::vector<ExactRoot>& a, const std::vector<ExactRoot>& b) {
    return std::all_of(a.begin(), a.end(), [&](const ExactRoot& x) { return Contains(b, x); });
}

// Gives the most decimals of any number in the subtree, for example 2 for "1.41 + 0.5".
int DecimalsIn(const std::vector<Node>& nodes, int index) {
    const Node& node = nodes[index];
    int decimals = node.decimals;
    if (node.a >= 0) {
        decimals = std::max(decimals, DecimalsIn(nodes, node.a));
    }
    if (node.b >= 0) {
        decimals = std::max(decimals, DecimalsIn(nodes, node.b));
    }
    return decimals;
}

// A rational value within one unit of its last decimal place of a root it is not: the root was
// worked out on a calculator and rounded or cut off.
const ExactRoot* RoundedRoot(const Reading& reading, const std::vector<ExactRoot>& roots) {
    // Returns a pointer into roots, so the result is used only while roots lives. Root √2 typed as
    // 1.41 gives 2 decimals and a scale of 100; the gap of about 0.0042 is under 1/100, so √2 is
    // returned and kRoundedSurd is chosen. 0.33 for 1/3 differs by 1/300 and gives
    // kRoundedFraction.
    for (int item : reading.items) {
        const int decimals = DecimalsIn(reading.nodes, item);
        if (decimals == 0) {
            continue;
        }
        // The scale follows the most precise number in the item, so "1.4" is allowed a gap under
        // 1/10.
        std::int64_t scale = 1;
        for (int i = 0; i < decimals; ++i) {
            scale *= 10;
        }
        const Values& values = reading.nodes[item].values;
        for (int i = 0; i < values.count; ++i) {
            const ExactRoot& value = values.items[static_cast<std::size_t>(i)];
            for (const ExactRoot& root : roots) {
                // Only rational typed values can be rounded figures, and a value equal to the root
                // is not a rounding.
                if (!IsRational(value) || value == root) {
                    continue;
                }
                try {
                    const ExactRoot gap = Minus(root, value);
                    const ExactRoot distance = Sign(gap) < 0 ? Negated(gap) : gap;
                    // The gap must be strictly under one unit of the last place; if the
                    // subtraction overflows, that pair is skipped.
                    if (Sign(Minus(Rational(1, scale), distance)) > 0) {
                        return &root;
                    }
                } catch (const ArithmeticFault&) {
                }
            }
        }
    }
    return nullptr;
}

// Whether a/b or b/a is a whole number of size 2 or more.
bool WholeRatio(const ExactRoot& a, const ExactRoot& b) {
    // Zero is excluded because either division would divide by zero.
    if (Sign(a) == 0 || Sign(b) == 0) {
        return false;
    }
    // Both ways round are tried, so a value twice as large and one half as large both count.
    for (const ExactRoot& ratio : {DividedBy(a, b), DividedBy(b, a)}) {
        if (IsRational(ratio) && ratio.r == 1 && (ratio.p >= 2 || ratio.p <= -2)) {
            return true;
        }
    }
    return false;
}

// (4 ± 2√19)/6 written (2 ± 2√19)/3: the pair's centre or its spread is right and the other is
// a whole multiple (or part) of what it should be.
bool PartDivided(const std::vector<ExactRoot>& typed, const std::vector<ExactRoot>& roots) {
    // Only a typed pair against a two-root answer is compared.
    if (typed.size() != 2 || roots.size() != 2) {
        return false;
    }
    try {
        const ExactRoot half = Rational(1, 2);
        // The centre is the mean and the spread is half the difference. For roots (4 ± 2√19)/6 the
        // centre is 2/3 and the spread ±√19/3, while the typed (2 ± 2√19)/3 has the same centre
        // and twice the spread.
        const ExactRoot typedCentre = Times(Plus(typed[0], typed[1]), half);
        const ExactRoot typedSpread = Times(Minus(typed[0], typed[1]), half);
        const ExactRoot centre = Times(Plus(roots[0], roots[1]), half);
        const ExactRoot spread = Times(Minus(roots[0], roots[1]), half);
        // Typed order is arbitrary, so a spread of either sign matches.
        const bool sameSpread = typedSpread == spread || typedSpread == Negated(spread);
        // A scaled spread may have either sign, but a scaled centre must keep its sign. Any
        // arithmetic failure means no match.
        return (typedCentre == centre && WholeRatio(typedSpread, spread)) ||
               (sameSpread && WholeRatio(typedCentre, centre) &&
                Sign(DividedBy(typedCentre, centre)) > 0);
    } catch (const ArithmeticFault&) {
        return false;
    }
}

// Used to test whether every root was typed with its sign reversed.
std::vector<ExactRoot> NegatedAll(const std::vector<ExactRoot>& values) {
    std::vector<ExactRoot> negated;
    for (const ExactRoot& value : values) {
        negated.push_back(Negated(value));
    }
    return negated;
}

// Cases are tried from most specific to least. typed is never empty, because every item yields at
// least one value, so "missing" means a strict subset. With roots {2, 3}: {−2, −3} flips signs,
// {2} is missing one, {2, 3, 4} is too many, and {2, 5} has one wrong.
const char* WrongReason(const Reading& reading, const std::vector<ExactRoot>& typed,
                        const std::vector<ExactRoot>& roots) {
    // A rational root means a fraction was rounded; an irrational one means a surd was.
    if (const ExactRoot* root = RoundedRoot(reading, roots)) {
        return IsRational(*root) ? reason::kRoundedFraction : reason::kRoundedSurd;
    }
    if (SameSet(NegatedAll(typed), roots)) {
        return reason::kSignsFlipped;
    }
    if (PartDivided(typed, roots)) {
        return reason::kPartDivided;
    }
    if (Subset(typed, roots)) {
        return reason::kMissing;
    }
    if (Subset(roots, typed)) {
        return reason::kTooMany;
    }
    if (std::any_of(typed.begin(), typed.end(),
                    [&](const ExactRoot& x) { return Contains(roots, x); })) {
        return reason::kOneWrong;
    }
    return reason::kWrong;
}

// The form of each item is checked first, and the first flaw in typed order wins. Only then are
// duplicates looked for.
Verdict Finished(const Reading& reading, const std::vector<ExactRoot>& typed,
                 const std::vector<ExactRoot>& roots) {
    const FormCheck form(reading.nodes);
    for (int item : reading.items) {
        if (const Flaw flaw = form.Item(item); flaw != Flaw::None) {
            return {Verdict::Kind::Unfinished, FlawReason(flaw), 0};
        }
    }
    // More raw values than distinct ones means a value was typed twice: "x = 2, x = 2" for the
    // double root 2 gives kDoubleRootTwice, and "1, 2, 2" for roots {1, 2} gives kRepeated.
    if (reading.values.size() > typed.size()) {
        return {Verdict::Kind::Unfinished,
                roots.size() == 1 ? reason::kDoubleRootTwice : reason::kRepeated, 0};
    }
    return {Verdict::Kind::Correct, reason::kCorrect, 0};
}

}  // namespace

// Unreadable also serves as the fallback after the switch.
std::string_view VerdictWord(Verdict::Kind kind) {
    switch (kind) {
        case Verdict::Kind::Correct:
            return "正解";
        case Verdict::Kind::Unfinished:
            return "もう少し";
        case Verdict::Kind::Wrong:
            return "ちがいます";
        case Verdict::Kind::Unreadable:
            break;
    }
    return "読み取れません";
}

// Precondition: one or two roots, each canonical; anything else throws invalid_argument, which the
// ReadFault handler below does not catch. The same double root passed twice becomes one expected
// value after Distinct.
Verdict Judge(std::string_view typed, std::span<const ExactRoot> roots) {
    if (roots.empty() || roots.size() > 2 ||
        !std::all_of(roots.begin(), roots.end(), IsCanonical)) {
        throw std::invalid_argument("Judge needs one or two canonical roots");
    }
    const std::vector<ExactRoot> expected = Distinct({roots.begin(), roots.end()});
    try {
        const Reading reading = Read(typed);
        // Duplicates are dropped before comparing, but reading.values keeps them for Finished.
        const std::vector<ExactRoot> values = Distinct(reading.values);
        if (SameSet(values, expected)) {
            return Finished(reading, values, expected);
        }
        return {Verdict::Kind::Wrong, WrongReason(reading, values, expected), 0};
    } catch (const ReadFault& fault) {
        // A ReadFault becomes the verdict as it stands, with its own kind, reason and place.
        return {fault.kind, fault.reason, fault.position};
    }
}

// Gives every value in typed order, repeats included, or nullopt whenever Read throws a ReadFault,
// including for a negative radicand or an equation.
std::optional<std::vector<ExactRoot>> TypedValues(std::string_view typed) {
    try {
        return Read(typed).values;
    } catch (const ReadFault&) {
        return std::nullopt;
    }
}

}  // namespace kalvenor::answers
