#pragma once

// Finding words that mix Cyrillic and Latin letters in the program's texts: a look-alike Latin letter
// in a Russian word ("Mеталл") looks right but breaks search, copying and speech.

#include <string>
#include <string_view>
#include <vector>

namespace ptable::fixtures {

inline bool IsCyrillic(char16_t c) {
    return c >= u'\u0400' && c <= u'\u04FF';
}
// ASCII letters and the Latin letters of Latin-1 and Latin Extended-A/B ("über").
inline bool IsLatin(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           (c >= u'\u00C0' && c <= u'\u024F' && c != u'\u00D7' && c != u'\u00F7');
}

// The words of a text (runs of Cyrillic and Latin letters) that hold letters of both scripts.
// Latin-only words ("Ferrum", "Cl") and Cyrillic-only ones pass.
inline std::vector<std::u16string> MixedWords(std::u16string_view text) {
    std::vector<std::u16string> mixed;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsCyrillic(text[i]) && !IsLatin(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool cyrillic = false;
        bool latin = false;
        for (; i < text.size() && (IsCyrillic(text[i]) || IsLatin(text[i])); ++i) {
            cyrillic = cyrillic || IsCyrillic(text[i]);
            latin = latin || IsLatin(text[i]);
        }
        if (cyrillic && latin)
            mixed.emplace_back(text.substr(start, i - start));
    }
    return mixed;
}

// For messages.
inline std::string Utf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace ptable::fixtures
