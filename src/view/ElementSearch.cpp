#include "view/ElementSearch.h"

#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"

#include <algorithm>

namespace ptable {

namespace {

std::u16string Folded(std::u16string_view text) {
    std::u16string folded = SpeechText(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
    return folded;
}

bool StartsWith(std::u16string_view name, std::u16string_view folded) {
    return Folded(name).starts_with(folded);
}

bool IsDigits(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool NamedBy(int n, std::u16string_view folded) {
    const ElementFacts& element = FactsOf(n);
    return StartsWith(element.russianName, folded) || StartsWith(element.latinName, folded) ||
           (element.englishName && StartsWith(*element.englishName, folded));
}

} // namespace

int FindElement(std::u16string_view typed) {
    if (typed.empty())
        return 0;
    if (IsDigits(typed)) {
        // At most three digits, so that a long run of digits cannot overflow.
        if (typed.size() > 3)
            return 0;
        const int n = ParseInteger(typed).value;
        return n >= 1 && n <= ElementCount ? n : 0;
    }
    const std::u16string folded = Folded(typed);
    for (int n = 1; n <= ElementCount; ++n)
        if (Folded(ElementSymbol(n)) == folded)
            return n;
    for (int n = 1; n <= ElementCount; ++n)
        if (NamedBy(n, folded))
            return n;
    return 0;
}

int TypedSearch::Type(std::u16string_view characters, std::chrono::milliseconds now) {
    if (now - lastTyped_ > Pause)
        text_.clear();
    lastTyped_ = now;
    text_ += characters;
    return FindElement(text_);
}

void TypedSearch::Clear() {
    text_.clear();
}

} // namespace ptable
