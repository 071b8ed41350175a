/*
 * Tests the answer checker's Judge, VerdictWord and TypedValues. Each parameterised case pairs a
 * typed answer with one of the root tables below and gives the expected verdict kind, plus an
 * exact reason unless the reason is nullptr. Three suites cover accepted spellings, right values
 * left unfinished, and wrong values. Separate tests cover input that cannot be read and the
 * character position reported, the word for each verdict, root lists that Judge rejects with
 * invalid_argument, and the exact roots TypedValues reads.
 */
#include "answer_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvenor::answers {
namespace {

using Kind = Verdict::Kind;

// The problems the tables answer, by their roots.
const std::vector<ExactRoot> kMinus5And3 = {{-5}, {3}};  // x = −5, 3
// Read alongside the comments beside them, an ExactRoot of four numbers is (first +
// second·√third)/fourth, and one number alone is a whole root: {-2, 1, 3, 1} is −2 + √3.
const std::vector<ExactRoot> kMinus2PlusMinusRoot3 = {{-2, 1, 3, 1}, {-2, -1, 3, 1}};  // −2 ± √3
const std::vector<ExactRoot> kQuarters = {{-5, 1, 17, 4}, {-5, -1, 17, 4}};  // (−5 ± √17)/4
const std::vector<ExactRoot> kThirds19 = {{2, 1, 19, 3}, {2, -1, 19, 3}};    // (2 ± √19)/3
// With a zero √ coefficient, {-3, 0, 1, 2} is the rational −3/2.
const std::vector<ExactRoot> kMinusThreeHalvesAnd1 = {{-3, 0, 1, 2}, {1}};   // −3/2, 1
// A single entry stands for a double root, so typing it twice counts as unfinished and ±1/2 as too
// many roots.
const std::vector<ExactRoot> kHalfDouble = {{-1, 0, 1, 2}};                  // −1/2 twice
const std::vector<ExactRoot> kPlusMinus7 = {{7}, {-7}};
const std::vector<ExactRoot> kPlusMinusRoot14 = {{0, 1, 14, 1}, {0, -1, 14, 1}};
const std::vector<ExactRoot> kPlusMinusRoot6Over3 = {{0, 1, 6, 3}, {0, -1, 6, 3}};
const std::vector<ExactRoot> kPlusMinus2Root3 = {{0, 2, 3, 1}, {0, -2, 3, 1}};
const std::vector<ExactRoot> kPlusMinus4Root3 = {{0, 4, 3, 1}, {0, -4, 3, 1}};
const std::vector<ExactRoot> kPlusMinusRoot3Over3 = {{0, 1, 3, 3}, {0, -1, 3, 3}};
const std::vector<ExactRoot> kPlusMinus3 = {{3}, {-3}};
const std::vector<ExactRoot> kPlusMinusRoot2 = {{0, 1, 2, 1}, {0, -1, 2, 1}};
const std::vector<ExactRoot> k5AndMinus1 = {{5}, {-1}};
const std::vector<ExactRoot> kThirdDouble = {{1, 0, 1, 3}};
const std::vector<ExactRoot> k1PlusMinusRoot2 = {{1, 1, 2, 1}, {1, -1, 2, 1}};
const std::vector<ExactRoot> kThreeHalvesAndMinus1 = {{3, 0, 1, 2}, {-1}};
const std::vector<ExactRoot> kQuarters3 = {{2, 1, 3, 4}, {2, -1, 3, 4}};  // (2 ± √3)/4
const std::vector<ExactRoot> kHalves3 = {{2, 1, 3, 2}, {2, -1, 3, 2}};    // (2 ± √3)/2

// The root tables are held by pointer, and the tables are namespace-scope constants that outlive
// every parameterised case.
struct Case {
    const char* typed;
    const std::vector<ExactRoot>* roots;
    Kind kind;
    const char* reason;  // nullptr: any
};

// Googletest finds this through argument-dependent lookup, so a failing case is printed as its
// typed text in quotes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

// The reason every Correct case expects, checked exactly.
constexpr char kCorrect[] = "正しく答えられています。";

class JudgeTest : public testing::TestWithParam<Case> {};

// Kinds are compared through VerdictWord, so a mismatch prints both words, with Judge's actual
// reason streamed after them.
TEST_P(JudgeTest, GivesTheVerdictAndItsReason) {
    const Case& c = GetParam();
    const Verdict verdict = Judge(c.typed, *c.roots);
    EXPECT_EQ(VerdictWord(verdict.kind), VerdictWord(c.kind)) << verdict.reason;
    if (c.reason != nullptr) {
        EXPECT_EQ(verdict.reason, c.reason);
    }
}

// Every spelling a student may use, each accepted.
INSTANTIATE_TEST_SUITE_P(
    Correct, JudgeTest,
    testing::Values(Case{"x = −5, 3", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"3, −5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x=3,x=-5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x = 3 または x = −5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"3か−5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"3 or -5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"3 OR -5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x = −5、3", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"−5；　3", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"ｘ＝－５，３", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x = ー5, 3", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"χ = 3; X = −5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x₁ = 3, x₂ = −5", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"  x  =  −5 ,3  ", &kMinus5And3, Kind::Correct, kCorrect},
                    Case{"x = −2 ± √3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"√3 − 2, −√3 − 2", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"±√3 − 2", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"x = −2 + √3, x = −2 − √3", &kMinus2PlusMinusRoot3, Kind::Correct,
                         kCorrect},
                    Case{"x = −2 ∓ √3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"-2+-r3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"-2 +/- root3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"-2 ± sqrt(3)", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"-2 ± sqrt3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"−2 ± ルート3", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"ー２±√３", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"ｘ＝－２＋－ｒ３", &kMinus2PlusMinusRoot3, Kind::Correct, kCorrect},
                    Case{"x = (−5 ± √17)/4", &kQuarters, Kind::Correct, kCorrect},
                    Case{"−5/4 ± √17/4", &kQuarters, Kind::Correct, kCorrect},
                    Case{"−5/4 ± (√17)/4", &kQuarters, Kind::Correct, kCorrect},
                    Case{"(√17 − 5)/4, (−√17 − 5)/4", &kQuarters, Kind::Correct, kCorrect},
                    Case{"(−5 + √17)/4 または (−5 − √17)/4", &kQuarters, Kind::Correct, kCorrect},
                    Case{"(2 ± √19)/3", &kThirds19, Kind::Correct, kCorrect},
                    Case{"x = −3/2, 1", &kMinusThreeHalvesAnd1, Kind::Correct, kCorrect},
                    Case{"1, (−3)/2", &kMinusThreeHalvesAnd1, Kind::Correct, kCorrect},
                    Case{"1, －３／２", &kMinusThreeHalvesAnd1, Kind::Correct, kCorrect},
                    Case{"x = −1/2", &kHalfDouble, Kind::Correct, kCorrect},
                    Case{"±7", &kPlusMinus7, Kind::Correct, kCorrect},
                    Case{"x = 7, −7", &kPlusMinus7, Kind::Correct, kCorrect},
                    Case{"x = ±√14", &kPlusMinusRoot14, Kind::Correct, kCorrect},
                    Case{"√14, −√14", &kPlusMinusRoot14, Kind::Correct, kCorrect},
                    Case{"±√6/3", &kPlusMinusRoot6Over3, Kind::Correct, kCorrect},
                    Case{"±(√6)/3", &kPlusMinusRoot6Over3, Kind::Correct, kCorrect},
                    Case{"√6/3, −√6/3", &kPlusMinusRoot6Over3, Kind::Correct, kCorrect},
                    Case{"x = ±2√3", &kPlusMinus2Root3, Kind::Correct, kCorrect}));

// The right values in a form still to be finished, each with what is left to do.
INSTANTIATE_TEST_SUITE_P(
    Unfinished, JudgeTest,
    testing::Values(
        Case{"±√12", &kPlusMinus2Root3, Kind::Unfinished, "√ の中の数をもっと小さくできます。"},
        Case{"±2√12", &kPlusMinus4Root3, Kind::Unfinished, "√ の中の数をもっと小さくできます。"},
        Case{"±√(2/3)", &kPlusMinusRoot6Over3, Kind::Unfinished, "√ の中に分数が残っています。"},
        Case{"(4 ± 2√19)/6", &kThirds19, Kind::Unfinished, "約分できます。"},
        Case{"x = 6/4, −1", &kThreeHalvesAndMinus1, Kind::Unfinished, "約分できます。"},
        Case{"−10/8 ± √17/4", &kQuarters, Kind::Unfinished, "約分できます。"},
        Case{"±1/√3", &kPlusMinusRoot3Over3, Kind::Unfinished,
             "分母に √ が残っています。有理化しましょう。"},
        Case{"±√9", &kPlusMinus3, Kind::Unfinished, "√ をはずせる数が残っています。"},
        Case{"2 ± 3", &k5AndMinus1, Kind::Unfinished,
             "± を使わずに、計算した２つの解を書きましょう。"},
        Case{"x = 3/(−2), 1", &kMinusThreeHalvesAnd1, Kind::Unfinished,
             "分母は正の数にしましょう。"},
        Case{"x = 3/−2, 1", &kMinusThreeHalvesAnd1, Kind::Unfinished, "分母は正の数にしましょう。"},
        Case{"x = 3/1, −5", &kMinus5And3, Kind::Unfinished, "分母の 1 は書かずに答えましょう。"},
        Case{"x = −1/2, −1/2", &kHalfDouble, Kind::Unfinished, "重解は１つだけ書きましょう。"},
        Case{"x = 3, 3, −5", &kMinus5And3, Kind::Unfinished, "同じ解を２回書いています。"},
        Case{"x = −1.5, 1", &kMinusThreeHalvesAnd1, Kind::Unfinished,
             "小数ではなく分数で答えましょう。"},
        Case{"x = 3.0, −5", &kMinus5And3, Kind::Unfinished, "小数ではなく整数で答えましょう。"},
        Case{"−1 − 1/4 ± √17/4", &kQuarters, Kind::Unfinished, "計算を最後まで進めましょう。"},
        Case{"x = 1 + 2, −5", &kMinus5And3, Kind::Unfinished, "計算を最後まで進めましょう。"},
        Case{"√3 + −2, −√3 − 2", &kMinus2PlusMinusRoot3, Kind::Unfinished,
             "計算を最後まで進めましょう。"},
        Case{"−(2 − √3), −2 − √3", &kMinus2PlusMinusRoot3, Kind::Unfinished,
             "計算を最後まで進めましょう。"},
        Case{"x = 1√14, −√14", &kPlusMinusRoot14, Kind::Unfinished, "計算を最後まで進めましょう。"},
        Case{"−1 ± √17/4 − 1/4", &kQuarters, Kind::Unfinished, "計算を最後まで進めましょう。"},
        Case{"1/2 ± √3/4", &kQuarters3, Kind::Unfinished,
             "分母をそろえて１つの分数にまとめましょう。"},
        Case{"x = 1 ± √3/2", &kHalves3, Kind::Unfinished,
             "分母をそろえて１つの分数にまとめましょう。"}));

// Values that differ, with the most telling reason.
INSTANTIATE_TEST_SUITE_P(
    Wrong, JudgeTest,
    testing::Values(
        Case{"x = ±1.41", &kPlusMinusRoot2, Kind::Wrong, "小数ではなく √ を使って答えましょう。"},
        Case{"x = 2.414, -0.414", &k1PlusMinusRoot2, Kind::Wrong,
             "小数ではなく √ を使って答えましょう。"},
        Case{"x = 1 ± 1.41", &k1PlusMinusRoot2, Kind::Wrong,
             "小数ではなく √ を使って答えましょう。"},
        Case{"x = 0.33", &kThirdDouble, Kind::Wrong,
             "四捨五入した小数ではなく、分数で答えましょう。"},
        Case{"x = 0.5", &kThirdDouble, Kind::Wrong, "解がちがいます。"},
        Case{"x = 5, −3", &kMinus5And3, Kind::Wrong, "解の符号が逆になっています。"},
        Case{"2 ± √3", &kMinus2PlusMinusRoot3, Kind::Wrong, "解の符号が逆になっています。"},
        Case{"x = 1/2", &kHalfDouble, Kind::Wrong, "解の符号が逆になっています。"},
        Case{"(2 ± 2√19)/3", &kThirds19, Kind::Wrong, "分子の一部だけを割っています。"},
        Case{"(4 ± √19)/3", &kThirds19, Kind::Wrong, "分子の一部だけを割っています。"},
        Case{"x = −5, 4", &kMinus5And3, Kind::Wrong, "解の１つがちがいます。"},
        Case{"x = −5", &kMinus5And3, Kind::Wrong, "解が１つ足りません。"},
        Case{"x = −2 + √3", &kMinus2PlusMinusRoot3, Kind::Wrong, "解が１つ足りません。"},
        Case{"x = −5, 3, 4", &kMinus5And3, Kind::Wrong, "解が多すぎます。"},
        Case{"x = ±1/2", &kHalfDouble, Kind::Wrong, "解が多すぎます。"},
        Case{"x = 2, 4", &kMinus5And3, Kind::Wrong, "解がちがいます。"},
        Case{"x = −2 ± √5", &kMinus2PlusMinusRoot3, Kind::Wrong, "解がちがいます。"},
        Case{"x² = 5", &kPlusMinusRoot14, Kind::Wrong,
             "式ではなく、x = … の形で解を答えましょう。"},
        Case{"x + 5 = 0", &kMinus5And3, Kind::Wrong, "式ではなく、x = … の形で解を答えましょう。"},
        Case{"x^2 = 14", &kPlusMinusRoot14, Kind::Wrong,
             "式ではなく、x = … の形で解を答えましょう。"},
        Case{"2x = 3", &kMinus5And3, Kind::Wrong, "式ではなく、x = … の形で解を答えましょう。"},
        Case{"x = √(−14)", &kPlusMinusRoot14, Kind::Wrong, "√ の中が負の数になっています。"}));

// The position is the zero-based character index, while the message counts from 1: index 4 is
// "5文字目". It counts characters, not UTF-8 bytes, so the second full-width ＋ in "x = 3 ＋ ＋ 2" is at
// 8. A position of 0 in a case means it is not checked, as for empty input or faults in the whole
// expression such as division by 0.
TEST(JudgeTest, SaysWhereTheAnswerCannotBeRead) {
    struct Unreadable {
        const char* typed;
        std::size_t position;
        const char* reason;
    };
    const Unreadable cases[] = {
        {"", 0, "答えが入力されていません。"},
        {"　 ", 0, "答えが入力されていません。"},
        {"3 + + 2", 4, "5文字目の「+」が読み取れません。"},
        {"x = 3 ＋ ＋ 2", 8, "9文字目の「＋」が読み取れません。"},
        {"√(5", 1, "2文字目のかっこが閉じていません。"},
        {"√(5))", 4, "5文字目の「)」が読み取れません。"},
        {"y = 3, −5", 0, "1文字目の「y」は使えません。文字は x だけです。"},
        {"x = 3a", 5, "6文字目の「a」は使えません。文字は x だけです。"},
        {"x = 3 −", 7, "式が途中で終わっています。"},
        {"x = 3,", 6, "式が途中で終わっています。"},
        {"x = 3 5", 6, "7文字目の「5」が読み取れません。"},
        {"x = 1000000001", 4, "5文字目の数が大きすぎます（10億まで）。"},
        {"x = 1.0000000001", 4, "5文字目の数が大きすぎます（10億まで）。"},
        {"x = 1000000000 * 1000000000 * 3", 15,
         "16文字目のあたりで数が大きくなりすぎて計算できません。"},
        {"x = 3/0", 0, "0 で割ることはできません。"},
        {"x = √2 + √3", 0, "種類のちがう √ がまざった式は計算できません。"},
        {"x = ±1 ± 2 ± 3", 0, "± が多すぎて読み取れません。"},
        {"x = 3\xff", 5, "6文字目に読み取れない文字があります。"},
        {"x = 3 @ 4", 6, "7文字目の「@」が読み取れません。"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.typed);
        const Verdict verdict = Judge(c.typed, kMinus5And3);
        EXPECT_EQ(VerdictWord(verdict.kind), "読み取れません");
        EXPECT_EQ(verdict.reason, c.reason);
        if (c.position != 0) {
            EXPECT_EQ(verdict.position, c.position);
        }
    }
    // 201 digits are reported as too long, not as a number too large, so the length check comes
    // before any number is read.
    const Verdict tooLong = Judge(std::string(201, '1'), kMinus5And3);
    EXPECT_EQ(tooLong.kind, Kind::Unreadable);
    EXPECT_EQ(tooLong.reason, "答えが長すぎます。");
}

// Pins the exact Japanese word for each of the four verdict kinds.
TEST(JudgeTest, NamesEachVerdictWithItsWord) {
    EXPECT_EQ(VerdictWord(Kind::Correct), "正解");
    EXPECT_EQ(VerdictWord(Kind::Unfinished), "もう少し");
    EXPECT_EQ(VerdictWord(Kind::Wrong), "ちがいます");
    EXPECT_EQ(VerdictWord(Kind::Unreadable), "読み取れません");
}

// Judge rejects an empty list, three roots, a root with a square still under √ (√12), and a
// fraction not in lowest terms (2/4). So every table above holds one or two roots in simplest
// form.
TEST(JudgeTest, RefusesRootsThatAreNoProblemsRoots) {
    const std::vector<ExactRoot> none;
    const std::vector<ExactRoot> three = {{1}, {2}, {3}};
    const std::vector<ExactRoot> squareLeft = {{0, 1, 12, 1}};
    const std::vector<ExactRoot> notLowest = {{2, 0, 1, 4}};
    EXPECT_THROW(Judge("1", none), std::invalid_argument);
    EXPECT_THROW(Judge("1", three), std::invalid_argument);
    EXPECT_THROW(Judge("1", squareLeft), std::invalid_argument);
    EXPECT_THROW(Judge("1", notLowest), std::invalid_argument);
}

// Roots come back in the order typed and in simplest form. (−10 ± 2√17)/8 becomes (−5 ± √17)/4,
// √(2/3) becomes √6/3 and 1/√3 becomes √3/3.
TEST(TypedValuesTest, ReadsEachRootExactlyInTheOrderWritten) {
    EXPECT_EQ(TypedValues("x = (−10 ± 2√17)/8"),
              (std::vector<ExactRoot>{{-5, 1, 17, 4}, {-5, -1, 17, 4}}));
    EXPECT_EQ(TypedValues("√(2/3), 6/4, 1/√3"),
              (std::vector<ExactRoot>{{0, 1, 6, 3}, {3, 0, 1, 2}, {0, 1, 3, 3}}));
    // "·" is not read, so the whole input gives nullopt, while "*" multiplies: √2*√6 = √12 = 2√3,
    // and 2√12 − √27 = 4√3 − 3√3 = √3.
    EXPECT_EQ(TypedValues("−1.25, 2√12 − √27, √2·√6"), std::nullopt);
    EXPECT_EQ(TypedValues("−1.25, 2√12 − √27, √2*√6"),
              (std::vector<ExactRoot>{{-5, 0, 1, 4}, {0, 1, 3, 1}, {0, 2, 3, 1}}));
    // A negative denominator is moved up, 3/(−1) = −3, and 1/(1 + √2) is rationalised to −1 + √2.
    EXPECT_EQ(TypedValues("3/(−1), 1/(1 + √2)"), (std::vector<ExactRoot>{{-3}, {-1, 1, 2, 1}}));
    EXPECT_EQ(TypedValues("x² = 5"), std::nullopt);
}

}  // namespace
}  // namespace kalvenor::answers
