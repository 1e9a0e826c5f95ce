#pragma once

// Find as you type in the table: what the typed text finds and when a new search starts.

#include <chrono>
#include <string>
#include <string_view>

namespace ptable {

// The first element the text finds, 0 when none: digits are an element's number ("26"); other text
// an element's symbol in any case ("fe"), else, in the order of the numbers, the first element whose
// Russian, Latin or English name starts with it in any case ("жел", "ferr", "iron"). Look-alike
// Latin letters in Russian words count as Cyrillic ones.
int FindElement(std::u16string_view typed);

// The text typed so far. Typing after a pause of more than `Pause` starts a new search.
class TypedSearch {
public:
    static constexpr std::chrono::milliseconds Pause{1000};

    // Adds the typed characters at time `now` and gives what the whole text finds (FindElement).
    int Type(std::u16string_view characters, std::chrono::milliseconds now);
    void Clear();
    const std::u16string& Text() const { return text_; }

private:
    std::u16string text_;
    std::chrono::milliseconds lastTyped_{0};
};

} // namespace ptable
