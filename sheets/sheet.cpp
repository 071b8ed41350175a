#include "sheet.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "kinds.h"
#include "sheet_source.h"

namespace kalvenor::sheets {

std::vector<int> BlockSizes(int count, int blocks) {
    std::vector<int> sizes(static_cast<std::size_t>(blocks), count / blocks);
    for (int i = 0; i < count % blocks; ++i) {
        ++sizes[static_cast<std::size_t>(i)];
    }
    return sizes;
}

namespace {

// The command line checks what a user typed; this guards the model against a caller that did not.
void RequireValid(const SheetOptions& options) {
    const bool kindsValid =
        !options.kinds.empty() && std::all_of(options.kinds.begin(), options.kinds.end(),
                                              [](int k) { return FindKind(k) != nullptr; });
    if (!kindsValid || !kCountLimits.Holds(options.count) || !kNumberLimits.Holds(options.number)) {
        throw std::invalid_argument("sheet options out of range");
    }
}

}  // namespace

Sheet MakeSheet(const SheetOptions& options) {
    RequireValid(options);
    Sheet sheet{.options = options, .problems = {}};
    SheetSource source(options.number);
    // The question line stands for the equation: two draws that give the same one are the same
    // problem, whichever order their roots came in.
    const auto onSheet = [&sheet](const MathLine& question) {
        return std::any_of(sheet.problems.begin(), sheet.problems.end(),
                           [&question](const SheetProblem& p) { return p.question == question; });
    };
    const std::vector<int> sizes =
        BlockSizes(options.count, static_cast<int>(options.kinds.size()));
    for (std::size_t block = 0; block < sizes.size(); ++block) {
        for (int i = 0; i < sizes[block];) {
            SheetProblem problem = FindKind(options.kinds[block])->draw(source);
            if (!onSheet(problem.question)) {
                sheet.problems.push_back(std::move(problem));
                ++i;
            }
        }
    }
    return sheet;
}

// Built up piece by piece: GCC 12 warns falsely (-Wrestrict) of "(" + std::to_string(n).
std::string ProblemLabel(std::size_t index) {
    std::string label = "(";
    label += std::to_string(index + 1);
    label += ')';
    return label;
}

std::string SuperscriptDigits(std::string_view digits) {
    static constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string raised;
    for (char c : digits) {
        if (c >= '0' && c <= '9') {
            raised += kSuperscripts[c - '0'];
        } else {
            raised += c;
        }
    }
    return raised;
}

std::string SheetNumberDigits(std::uint32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(number));
    return text;
}

std::string SheetNumberText(std::uint32_t number) {
    return "No. " + SheetNumberDigits(number);
}

std::string SheetTitle(const SheetOptions& options) {
    return options.title.empty() ? std::string(kDefaultTitle) : options.title;
}

}  // namespace kalvenor::sheets
