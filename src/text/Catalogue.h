#pragma once

// The program's texts by message id, in every language: the one door through which the core, the
// window, the export tool and the page take a text. text/Message.h lists the ids; one table per
// language holds the templates, Russian (text/RussianTexts.h) the source of the others.
//
// A template is plain text with places for its arguments:
//   {1}                 the first argument's text (up to {9});
//   {2#form|form|form}  the form of a word that agrees with the second argument's count: Russian
//                       lists one, few and many ("электрон|электрона|электронов"), English one
//                       and other ("electron|electrons");
//   {1?form|form|form}  the form that agrees with the first argument's gender: masculine,
//                       feminine, neuter.
// A brace not followed by a digit stands for itself.

#include "text/EnglishTexts.h"
#include "text/Language.h"
#include "text/Message.h"
#include "text/Plural.h"
#include "text/RussianTexts.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ptable {

// What a template's place is filled with: a text, and what a plural or a gender choice of that
// place agrees with.
struct Argument {
    Argument(std::u16string_view shown)
        : text(shown) {}
    Argument(std::u16string shown)
        : text(std::move(shown)) {}
    Argument(const char16_t* shown)
        : text(shown) {}
    Argument(std::u16string shown, std::int64_t counted)
        : text(std::move(shown))
        , count(counted) {}
    Argument(std::u16string shown, Gender of)
        : text(std::move(shown))
        , gender(of) {}

    std::u16string text;
    std::int64_t count = 0;
    Gender gender = Gender::Masculine;
};

// A whole number as its digits, counted by the plural choices of its place.
Argument Count(std::int64_t value);

inline constexpr std::array<const std::array<MessageText, MessageCount>*, Languages.size()> LanguageTables = {
    &RussianTexts, &EnglishTexts};

// The message's template in the language.
constexpr std::u16string_view Template(Message message, Language language = InterfaceLanguage()) {
    return (*LanguageTables[static_cast<std::size_t>(language)])[static_cast<std::size_t>(message)].text;
}

// The message in the language with its places filled.
std::u16string Text(Message message, std::initializer_list<Argument> arguments = {},
                    Language language = InterfaceLanguage());

// A template of the language with its places filled; a place without its argument stays empty.
std::u16string Format(std::u16string_view pattern, std::initializer_list<Argument> arguments,
                      Language language);

// The `index`th of the words a message lists separated by "|", empty past the end.
std::u16string_view ListItem(Message message, std::size_t index, Language language = InterfaceLanguage());

} // namespace ptable
