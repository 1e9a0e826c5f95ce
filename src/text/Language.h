#pragma once

// The languages the program's texts are written in. Russian is the source of every text and the
// language the program speaks until the user chooses another.

#include "text/NamedValues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ptable {

enum class Language : std::uint8_t { Russian, English };

// The languages' ISO 639-1 codes, as Qt's translation files, the page's documents and the export
// tool's --language name them; the first the default.
inline constexpr NamedValues<Language, 2> LanguageCodes = {{
    {Language::Russian, "ru"},
    {Language::English, "en"},
}};

inline constexpr Language DefaultLanguage = LanguageCodes.front().value;

inline constexpr std::array<Language, LanguageCodes.size()> Languages = [] {
    std::array<Language, LanguageCodes.size()> languages{};
    for (std::size_t k = 0; k < languages.size(); ++k)
        languages[k] = LanguageCodes[k].value;
    return languages;
}();

constexpr std::string_view LanguageCode(Language language) {
    return NameOf(LanguageCodes, language);
}

// The language the program speaks now: DefaultLanguage until a front-end passes on the user's
// choice (the window's menu, the page's switch, the export tool's --language). Every text taken
// without a language (Template, Text, the lists) is in it. Safe to read from any thread; set it
// only while nothing is drawing or saving.
Language InterfaceLanguage();
void SetInterfaceLanguage(Language language);

} // namespace ptable
