#pragma once

// Judges the roots a student typed against the problem's roots, exactly: what was typed is read
// into numbers (p + q√s)/r with whole p, q, s, r, the problems' own ExactRoot, and compared as
// such, never as floating point, then its form is judged.
//
//   const ExactRoot roots[] = {{-5, 1, 17, 4}, {-5, -1, 17, 4}};   // (−5 ± √17)/4
//   Judge("x = (−5 ± √17)/4", roots)      Correct     "正しく答えられています。"
//   Judge("−5/4 ± √17/4", roots)          Correct
//   Judge("(−10 ± 2√17)/8", roots)        Unfinished  "約分できます。"
//   Judge("(5 ± √17)/4", roots)           Wrong       "解の符号が逆になっています。"
//   Judge("(−5 ± √17/4", roots)           Unreadable  "1文字目のかっこが閉じていません。", position
//   0
//
// Accepted as typed: "x =" once, before each root or not at all; the separators , 、 ， ; または
// か or; ± as ±, +- or +/-; √ as √, r, root, sqrt or ルート; minus as −, -, ー or －;
// full-width digits, letters and signs; χ or X for x. Answers longer than 200 characters and
// numbers beyond 10⁹ are unreadable, as is any value whose working overflows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact_root.h"

namespace kalvenor::answers {

struct Verdict {
    enum class Kind {
        Correct,     // the value and the form are right
        Unfinished,  // the value is right, the form can be taken further
        Wrong,       // the values differ from the roots
        Unreadable,  // nothing typed, or it cannot be read
    };
    Kind kind = Kind::Unreadable;
    std::string reason;        // one short Japanese sentence for the student (UTF-8)
    std::size_t position = 0;  // Unreadable: where, in characters from 0; otherwise 0
};

// 正解, もう少し, ちがいます or 読み取れません.
std::string_view VerdictWord(Verdict::Kind kind);

// `roots`: the problem's two roots, or its double root once, each canonical; throws
// std::invalid_argument when there are none or more than two, or one is not canonical.
Verdict Judge(std::string_view typed, std::span<const ExactRoot> roots);

// The values typed, canonical and in the order written, a ± giving two; nothing when the answer
// is unreadable or not a list of roots.
std::optional<std::vector<ExactRoot>> TypedValues(std::string_view typed);

}  // namespace kalvenor::answers
