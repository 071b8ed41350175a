/*
 * Tests how MakeSheet lays out a sheet and how it rejects options out of range, along with the
 * helpers that split the count into blocks and format the number and title. The parameterised
 * cases pin down BlockSizes and the order of kinds on a sheet. The single tests check that no
 * question repeats, that the same number and options give the same sheet, and that another number
 * gives another sheet.
 */
#include "sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvenor::sheets {
namespace {

// Only kinds, count and number are set; every other option keeps the value a default SheetOptions
// has.
SheetOptions Options(std::vector<int> modes, int count, std::uint32_t number) {
    SheetOptions options;
    options.kinds = std::move(modes);
    options.count = count;
    options.number = number;
    return options;
}

struct BlockCase {
    const char* name;
    int count;
    int blocks;
    std::vector<int> sizes;
};

class BlockSizesTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockSizesTest, SplitsEvenlyWithTheFirstBlocksTakingTheRest) {
    EXPECT_EQ(BlockSizes(GetParam().count, GetParam().blocks), GetParam().sizes);
}

// The count is divided by the number of blocks and the remainder goes one each to the first
// blocks: 10 over 3 is 3 remainder 1, giving {4, 3, 3}. Blocks left empty are still returned, as
// {1, 1, 0, 0} shows.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockSizesTest,
                         testing::Values(BlockCase{"one_kind", 20, 1, {20}},
                                         BlockCase{"even", 20, 2, {10, 10}},
                                         BlockCase{"remainder_one", 10, 3, {4, 3, 3}},
                                         BlockCase{"remainder_two", 11, 3, {4, 4, 3}},
                                         BlockCase{"fewer_problems_than_kinds", 2, 4, {1, 1, 0, 0}},
                                         BlockCase{"largest", 100, 4, {25, 25, 25, 25}},
                                         BlockCase{"single_problem", 1, 1, {1}}),
                         [](const testing::TestParamInfo<BlockCase>& info) {
                             return std::string(info.param.name);
                         });

struct SheetCase {
    const char* name;
    std::vector<int> kinds;
    int count;
    std::vector<int> expectedKinds;  // of each problem in order
};

class MakeSheetTest : public testing::TestWithParam<SheetCase> {};

// sizes must hold at least as many entries as kinds. The result is sizes[i] copies of kinds[i], in
// order: ({2}, {100}) gives a hundred 2s.
std::vector<int> RepeatEach(const std::vector<int>& kinds, const std::vector<int>& sizes) {
    std::vector<int> repeated;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        repeated.insert(repeated.end(), static_cast<std::size_t>(sizes[i]), kinds[i]);
    }
    return repeated;
}

TEST_P(MakeSheetTest, HoldsTheKindsInBlocksInTheOrderGiven) {
    // The number is fixed, so only the kinds and the count vary between cases.
    const Sheet sheet = MakeSheet(Options(GetParam().kinds, GetParam().count, 4242));
    std::vector<int> kinds;
    for (const SheetProblem& problem : sheet.problems) {
        kinds.push_back(problem.kind);
    }
    EXPECT_EQ(kinds, GetParam().expectedKinds);
}

// In "all_four", 6 over 4 blocks gives {2, 2, 1, 1}, hence 1, 1, 2, 2, 3, 4. The kinds keep the
// order given, not sorted order.
INSTANTIATE_TEST_SUITE_P(
    Sheets, MakeSheetTest,
    testing::Values(
        SheetCase{"default_kind", {1}, 3, {1, 1, 1}},
        SheetCase{"order_given_not_sorted", {4, 2}, 5, {4, 4, 4, 2, 2}},
        SheetCase{"all_four", {1, 2, 3, 4}, 6, {1, 1, 2, 2, 3, 4}},
        SheetCase{"hundred_of_one_kind", {2}, 100, RepeatEach({2}, {100})},
        SheetCase{"hundred_of_all", {3, 1, 4, 2}, 100, RepeatEach({3, 1, 4, 2}, {25, 25, 25, 25})}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The scaled kinds share the multiplier range, and a hundred whole-root problems of one kind come
// close enough to the few hundred equations there are for a repeat to be likely without a check.
TEST(MakeSheetTest, NoEquationAppearsTwice) {
    // The numbers include 1 and 999999, the two ends that RefusesOptionsOutOfRange accepts.
    for (std::uint32_t number : {1u, 2u, 77u, 4242u, 999999u}) {
        for (const std::vector<int>& modes : std::vector<std::vector<int>>{{1}, {2}, {3, 4}}) {
            const Sheet sheet = MakeSheet(Options(modes, 100, number));
            for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
                for (std::size_t j = i + 1; j < sheet.problems.size(); ++j) {
                    // MathLine equality is used here, and math_line_test requires it to treat the
                    // same mathematics as equal however the line was built, so a repeat cannot
                    // slip through by being built differently.
                    EXPECT_NE(sheet.problems[i].question, sheet.problems[j].question)
                        << "number " << number << ", problems " << i + 1 << " and " << j + 1;
                }
            }
        }
    }
}

TEST(MakeSheetTest, TheSameNumberAndOptionsGiveTheSameSheet) {
    const SheetOptions options = Options({1, 4}, 30, 123456);
    // The sheets come from two separate calls, so equal results show that MakeSheet carries no
    // state from one call into the next.
    EXPECT_EQ(MakeSheet(options).problems, MakeSheet(options).problems);
}

TEST(MakeSheetTest, AnotherNumberGivesAnotherSheet) {
    const auto first = MakeSheet(Options({1, 2, 3, 4}, 20, 1)).problems;
    for (std::uint32_t number : {2u, 3u, 4242u, 999999u}) {
        EXPECT_NE(MakeSheet(Options({1, 2, 3, 4}, 20, number)).problems, first) << number;
    }
}

TEST(MakeSheetTest, RefusesOptionsOutOfRange) {
    // Each wrong option sits just past an edge: no kinds, kind 0 or 9, count 0 or 101, number 0 or
    // 1000000. The calls after the loop show that the edges themselves are accepted.
    const std::vector<SheetOptions> wrong = {
        Options({}, 20, 1),   Options({0}, 20, 1), Options({1, 9}, 20, 1),    Options({1}, 0, 1),
        Options({1}, 101, 1), Options({1}, 20, 0), Options({1}, 20, 1000000),
    };
    for (const SheetOptions& options : wrong) {
        EXPECT_THROW(MakeSheet(options), std::invalid_argument);
    }
    EXPECT_NO_THROW(MakeSheet(Options({4}, 100, 999999)));
    EXPECT_NO_THROW(MakeSheet(Options({1}, 1, 1)));
}

struct NumberCase {
    std::uint32_t number;
    const char* text;
};

TEST(SheetNumberTextTest, SixDigitsWithLeadingZeros) {
    for (const auto& [number, text] : {NumberCase{1, "No. 000001"}, NumberCase{4242, "No. 004242"},
                                       NumberCase{999999, "No. 999999"}}) {
        // The number is zero-padded to six digits after "No. ".
        EXPECT_EQ(SheetNumberText(number), text);
    }
}

TEST(SheetTitleTest, TheOptionsTitleReplacesTheDefault) {
    SheetOptions options;
    // A default SheetOptions gives kDefaultTitle, and a title that is set is returned just as
    // given.
    EXPECT_EQ(SheetTitle(options), kDefaultTitle);
    options.title = "期末テスト対策";
    EXPECT_EQ(SheetTitle(options), "期末テスト対策");
}

}  // namespace
}  // namespace kalvenor::sheets
