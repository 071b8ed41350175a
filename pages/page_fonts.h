#pragma once

#include <QFont>

namespace kalvenor::pages {

// What a piece of the page is; each has its own face and size. Sizes are in points, and the
// pages are laid out in points, so a font's pixel size is its size in points.
enum class TextRole {
    Title,     // the sheet's title
    Heading,   // "解答"
    Body,      // the name line, the instruction, problem numbers, worked steps' words
    Math,      // digits and signs of the mathematics
    Variable,  // the italic x
    Exponent,  // the square's superscript glyph, a little larger than the face draws it
    Root,      // the root sign, tall enough for its bar to clear brackets under it
    Footer,    // the sheet number and page numbers
};

QFont PageFont(TextRole role);

}  // namespace kalvenor::pages
