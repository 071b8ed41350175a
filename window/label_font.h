#pragma once

#include <QFont>

namespace kalvenor {

// The question and answer are set in a proportional Japanese Gothic face. The face the window
// asks for exists on Windows; elsewhere fontconfig would quietly map it to a Latin face, so the
// installed Japanese Gothic faces are named as its substitutes.
void SubstituteJapaneseGothic();

QFont LabelFont();

}  // namespace kalvenor
