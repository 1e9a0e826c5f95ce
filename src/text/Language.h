#pragma once

// The languages the program's texts are written in. Russian is the source of every text and the
// language the program speaks until the user chooses another.

#include <array>
#include <cstdint>
#include <string_view>

namespace ptable {

enum class Language : std::uint8_t { Russian, English };

inline constexpr std::array<Language, 2> Languages = {Language::Russian, Language::English};
inline constexpr Language DefaultLanguage = Language::Russian;

// The language's ISO 639-1 code, as Qt's translation files and the page's documents name it.
constexpr std::string_view LanguageCode(Language language) {
    constexpr std::array<std::string_view, Languages.size()> Codes = {"ru", "en"};
    return Codes[static_cast<std::size_t>(language)];
}

// The language the program speaks now: DefaultLanguage until a front-end passes on the user's
// choice (the window's menu, the page's switch, the export tool's --language). Every text taken
// without a language (Template, Text, the lists) is in it. Safe to read from any thread; set it
// only while nothing is drawing or saving.
Language InterfaceLanguage();
void SetInterfaceLanguage(Language language);

} // namespace ptable
