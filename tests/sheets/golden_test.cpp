#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sheet.h"
#include "text_writer.h"

namespace kalvenor::sheets {
namespace {

// Sheets that may never change: a teacher who keeps a sheet's number must get the same sheet back
// from any later version, on any machine. Each file was written once by the program, checked by
// eye and by the read-back test, and is compared byte for byte.

struct GoldenCase {
    const char* file;
    std::uint32_t number;
    std::vector<int> kinds;
    int count;
    bool answers;
    bool steps;
    const char* title;
};

std::string ReadGolden(const std::string& name) {
    std::ifstream file(std::string(KALVENOR_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class GoldenSheetTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSheetTest, TextIsExactlyAsWritten) {
    const GoldenCase& golden = GetParam();
    SheetOptions options;
    options.number = golden.number;
    options.kinds = golden.kinds;
    options.count = golden.count;
    options.answers = golden.answers;
    options.steps = golden.steps;
    options.title = golden.title;
    const std::string expected = ReadGolden(golden.file);
    ASSERT_FALSE(expected.empty()) << "missing " << golden.file;
    EXPECT_EQ(SheetText(MakeSheet(options)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, GoldenSheetTest,
    testing::Values(
        GoldenCase{"004242-default.txt", 4242, {1}, 20, true, false, ""},
        GoldenCase{"000001-all-kinds-steps.txt", 1, {1, 2, 3, 4}, 8, true, true, ""},
        GoldenCase{
            "999999-kinds-4-2-steps-title.txt", 999999, {4, 2}, 5, true, true, "夏休みの宿題"},
        GoldenCase{"123456-kind-3-no-answers.txt", 123456, {3}, 6, false, false, ""},
        GoldenCase{"000047-kinds-1-3-2-steps.txt", 47, {1, 3, 2}, 12, true, true, ""},
        GoldenCase{"001515-kinds-5-8-steps.txt", 1515, {5, 6, 7, 8}, 12, true, true, ""},
        GoldenCase{"002024-eight-kinds-mixed-steps.txt",
                   2024,
                   {1, 5, 2, 6, 3, 7, 4, 8},
                   16,
                   true,
                   true,
                   ""}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        return "number" + std::to_string(info.param.number);
    });

}  // namespace
}  // namespace kalvenor::sheets
