/*
 * Fixed geometry and colours of the drill window, given in the twips of its design and turned into
 * logical pixels at compile time.
 */
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

namespace kalvenor::layout {

// The window was laid out in twips; 15 twips make one logical pixel.
constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel: 375 twips give (375 + 7) / 15 = 25, and 255 give 262 / 15 = 17.
constexpr int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect FromTwips(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// 5175 and 2790 twips give 345 × 186 logical pixels, the window's fixed size.
constexpr QSize kClientSize{Pixels(5175), Pixels(2790)};

constexpr QRect kModeButton = FromTwips(3720, 1080, 1335, 375);      // Command1
constexpr QRect kQuestionButton = FromTwips(3720, 1440, 1335, 375);  // Command2
constexpr QRect kCopyButton = FromTwips(3720, 1800, 1335, 375);      // Command3
constexpr QRect kPanel = FromTwips(120, 1080, 3495, 1095);           // Label1
constexpr QRect kQuestion = FromTwips(240, 1320, 3375, 375);         // Label2
// At 17 pixels this is the shortest label, the height LabelFont measures fonts against.
constexpr QRect kAnswer = FromTwips(720, 1800, 2895, 255);           // Label3
constexpr QRect kTitle = FromTwips(120, 100, 4995, 900);             // Image2
constexpr QRect kFooter = FromTwips(960, 2280, 4155, 390);           // Image1

constexpr QColor kWindowGreen{128, 255, 128};
constexpr QColor kPanelYellow{255, 255, 0};
constexpr QColor kPanelText{0, 0, 0};

}  // namespace kalvenor::layout
