#include "view/ElementSearch.h"

#include "data/BuiltinLists.h"
#include "data/DataListAccess.h"
#include "data/DataSections.h"
#include "data/ElementTable.h"
#include "data/SpeechText.h"
#include "data/TextHelpers.h"

#include <algorithm>
#include <cstddef>

namespace ptable {

namespace {

char16_t FoldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c - u'A' + u'a');
    if (c >= u'А' && c <= u'Я')
        return static_cast<char16_t>(c - u'А' + u'а');
    if (c == u'Ё')
        return u'ё';
    return c;
}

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

// The data list marks a missing English name with "-" or "+".
bool NamedBy(int n, std::u16string_view folded) {
    const TextList& names = NameList();
    const auto index = static_cast<std::size_t>(n - 1);
    if (StartsWith(names[index], folded) || StartsWith(names[index + ElementCount], folded))
        return true;
    const std::u16string_view english = SectionLine(DataList(), section::EnglishName, n);
    return english != u"-" && english != u"+" && StartsWith(english, folded);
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
