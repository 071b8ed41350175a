#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "latex_writer.h"
#include "sheet.h"

namespace kalvenor::sheets {
namespace {

namespace fs = std::filesystem;

// The LaTeX output compiled by lualatex as a user would, and the PDF's text read back with
// pdftotext: every problem and answer in order, the fixed texts, and the footer on every page.

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Without the spaces and line breaks, which differ between the text form and the PDF's, and with
// the raised 2 as a plain one.
std::string Squeezed(std::string text) {
    for (const std::string from : {" ", "\n", "\t", "　", "²"}) {
        const std::string to = from == "²" ? "2" : "";
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// A line as pdftotext gives it back from the PDF: a stacked fraction comes out as its numerator and
// then its denominator, with no bar and no brackets; a radical as √ and what is under it.
std::string StackedText(const MathLine& line) {
    std::string text;
    for (const MathPiece& piece : line) {
        switch (piece.kind) {
            case MathPiece::Kind::Text:
            case MathPiece::Kind::Prose:
                text += piece.text;
                break;
            case MathPiece::Kind::Variable:
                text += "x";
                break;
            case MathPiece::Kind::Superscript:
                text += piece.text;
                break;
            case MathPiece::Kind::Radical:
                text += "√" + StackedText(piece.radicand);
                break;
            case MathPiece::Kind::Fraction:
                text += StackedText(piece.numerator) + StackedText(piece.denominator);
                break;
        }
    }
    return text;
}

class LatexCompileTest : public testing::Test {
  protected:
    void SetUp() override {
        // A folder of this build's own, so that builds compiling at the same time stay apart.
        directory_ = fs::path(KALVENOR_LATEX_WORK_DIR) /
                     testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override {
        if (!HasFailure()) {
            fs::remove_all(directory_);
        }
    }

    // The PDF's text, one string per page; nothing if a tool failed (the test then fails too).
    std::vector<std::string> CompiledPages(const Sheet& sheet) {
        std::ofstream(directory_ / "sheet.tex", std::ios::binary) << SheetLatex(sheet);
        const std::string cd = "cd '" + directory_.string() + "' && ";
        const std::string lualatex = cd + KALVENOR_LUALATEX +
                                     " -interaction=nonstopmode -halt-on-error sheet.tex"
                                     " > lualatex.out 2>&1";
        EXPECT_EQ(std::system(lualatex.c_str()), 0)
            << "lualatex failed; see " << (directory_ / "sheet.log");
        const std::string pdftotext = cd + KALVENOR_PDFTOTEXT + " -raw sheet.pdf sheet.txt";
        EXPECT_EQ(std::system(pdftotext.c_str()), 0) << "pdftotext failed";
        std::vector<std::string> pages;
        std::istringstream text(ReadFile(directory_ / "sheet.txt"));
        for (std::string page; std::getline(text, page, '\f');) {
            pages.push_back(page);
        }
        return pages;
    }

  private:
    fs::path directory_;
};

// Each of the lines is found in the text after the one before.
testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = text.find(Squeezed(line), from);
        if (at == std::string::npos) {
            return testing::AssertionFailure() << "missing or out of order: " << line;
        }
        from = at + Squeezed(line).size();
    }
    return testing::AssertionSuccess();
}

// The footers count the pages the writer laid out before LaTeX ran; "n/N" on every page, with N
// the pages LaTeX made, shows that none overflowed into another.
void ExpectSheetComesBack(const Sheet& sheet, const std::vector<std::string>& pages) {
    const int pageCount = static_cast<int>(pages.size());
    ASSERT_GE(pageCount, 2) << "a sheet has a problem page and an answer page";
    for (int page = 1; page <= pageCount; ++page) {
        EXPECT_TRUE(InOrder(Squeezed(pages[page - 1]),
                            {SheetNumberText(sheet.options.number),
                             std::to_string(page) + "/" + std::to_string(pageCount)}))
            << "footer of page " << page;
    }
    std::string all;
    for (const std::string& page : pages) {
        all += Squeezed(page);
    }
    std::vector<std::string> expected = {SheetTitle(sheet.options), kNameLine, kScoreBox,
                                         kInstruction};
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        expected.push_back("(" + std::to_string(i + 1) + ")" +
                           StackedText(sheet.problems[i].question));
    }
    expected.push_back(kAnswerHeading);
    for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
        expected.push_back("(" + std::to_string(i + 1) + ")" +
                           StackedText(sheet.problems[i].answer));
    }
    EXPECT_TRUE(InOrder(all, expected));
}

SheetOptions Options(std::vector<int> modes, int count, std::uint32_t number, Paper paper) {
    SheetOptions options;
    options.kinds = std::move(modes);
    options.count = count;
    options.number = number;
    options.paper = paper;
    options.steps = true;
    return options;
}

TEST_F(LatexCompileTest, SmallA4SheetWithATitleToEscape) {
    SheetOptions options = Options({1, 3, 2}, 12, 47, Paper::A4);
    options.title = "2年1組 50% & #1";
    const Sheet sheet = MakeSheet(options);
    ExpectSheetComesBack(sheet, CompiledPages(sheet));
}

// Fractions stacked with \frac, radicals inside them, the longest worked lines of the formula.
TEST_F(LatexCompileTest, FullB5SheetOfTheChaptersKinds) {
    const Sheet sheet = MakeSheet(Options({5, 6, 7, 8}, 100, 1515, Paper::B5));
    ExpectSheetComesBack(sheet, CompiledPages(sheet));
}

TEST_F(LatexCompileTest, FullA4SheetOfAllEightKinds) {
    const Sheet sheet = MakeSheet(Options({8, 7, 6, 5, 4, 3, 2, 1}, 100, 2024, Paper::A4));
    ExpectSheetComesBack(sheet, CompiledPages(sheet));
}

TEST_F(LatexCompileTest, FullB5SheetOfEveryKind) {
    const Sheet sheet = MakeSheet(Options({1, 2, 3, 4}, 100, 4242, Paper::B5));
    ExpectSheetComesBack(sheet, CompiledPages(sheet));
}

}  // namespace
}  // namespace kalvenor::sheets
