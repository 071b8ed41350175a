#pragma once

#include <string>

namespace kalvenor {

// What the drill needs of its window. Texts are UTF-8; setting one replaces the whole text and
// shows it at once.
class DrillView {
  public:
    virtual ~DrillView() = default;
    virtual void SetQuestionText(const std::string& text) = 0;
    virtual std::string QuestionText() const = 0;
    virtual void SetAnswerText(const std::string& text) = 0;
    virtual void SetModeCaption(const std::string& text) = 0;
};

// The system clipboard, as far as the drill uses it.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Empties the clipboard and leaves text on it as plain text only.
    virtual void ReplaceWithText(const std::string& text) = 0;
};

}  // namespace kalvenor
