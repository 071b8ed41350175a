#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kalvenor {

// Reads a text from the front, piece by piece, for the tests' readers of the program's texts: each
// Take either consumes what it names or leaves the text as it was.
class TextCursor {
  public:
    explicit TextCursor(std::string_view text) : rest_(text) {}

    bool Take(std::string_view piece) {
        if (!rest_.starts_with(piece)) {
            return false;
        }
        rest_.remove_prefix(piece.size());
        return true;
    }

    // ASCII digits without a leading zero (a lone "0" is read as 0); nothing if none follow.
    std::optional<int> TakeNumber() {
        std::size_t length = 0;
        while (length < rest_.size() && rest_[length] >= '0' && rest_[length] <= '9') {
            ++length;
        }
        if (length == 0 || length > 6 || (length > 1 && rest_[0] == '0')) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < length; ++i) {
            value = value * 10 + (rest_[i] - '0');
        }
        rest_.remove_prefix(length);
        return value;
    }

    bool AtEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

}  // namespace kalvenor
