#include "data/SpeechText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ptable {

namespace {

// The Latin letters a Russian reader takes for Cyrillic ones, with their twins.
constexpr std::array<std::pair<char16_t, char16_t>, 19> LookAlikes = {{
    {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'}, {u'M', u'М'},
    {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'}, {u'Y', u'У'}, {u'a', u'а'}, {u'c', u'с'},
    {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'},
}};

constexpr bool IsCyrillic(char16_t c) {
    return c >= u'\u0400' && c <= u'\u04FF';
}

constexpr bool IsLatin(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

constexpr bool IsWordLetter(char16_t c) {
    return IsCyrillic(c) || IsLatin(c);
}

char16_t CyrillicTwin(char16_t c) {
    const auto* found =
        std::find_if(LookAlikes.begin(), LookAlikes.end(), [c](const auto& pair) { return pair.first == c; });
    return found == LookAlikes.end() ? c : found->second;
}

} // namespace

std::u16string SpeechText(std::u16string_view text) {
    std::u16string spoken(text);
    std::size_t start = 0;
    while (start < spoken.size()) {
        if (!IsWordLetter(spoken[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < spoken.size() && IsWordLetter(spoken[end]))
            ++end;
        const auto first = spoken.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = spoken.begin() + static_cast<std::ptrdiff_t>(end);
        if (std::any_of(first, last, IsCyrillic))
            std::transform(first, last, first, CyrillicTwin);
        start = end;
    }
    return spoken;
}

std::u16string SpokenSheetLine(const SheetLine& line) {
    if (!line.value)
        return SpeechText(line.label);
    std::u16string label = line.label;
    std::u16string value = *line.value;
    std::replace(value.begin(), value.end(), u'\t', u' ');
    const auto isSpace = [](char16_t c) { return c == u' '; };
    while (!label.empty() && isSpace(label.back()))
        label.pop_back();
    value.erase(value.begin(), std::find_if_not(value.begin(), value.end(), isSpace));
    if (label.empty())
        return SpeechText(value);
    if (value.empty())
        return SpeechText(label);
    return SpeechText(label + u": " + value);
}

} // namespace ptable
