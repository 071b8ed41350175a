#pragma once

#include <QMetaType>

#include <string>
#include <utility>
#include <vector>

#include "sheet.h"

Q_DECLARE_METATYPE(kalvenor::sheets::SheetOptions)

namespace kalvenor::test_support {

// The options of a test's sheet, always sheet number 4242 so that a failure can be brought back.
inline sheets::SheetOptions SheetOptionsFor(std::vector<int> modes, int count, sheets::Paper paper,
                                            bool answers, bool steps, std::string title = {}) {
    sheets::SheetOptions options;
    options.kinds = std::move(modes);
    options.count = count;
    options.number = 4242;
    options.paper = paper;
    options.answers = answers;
    options.steps = steps;
    options.title = std::move(title);
    return options;
}

}  // namespace kalvenor::test_support
