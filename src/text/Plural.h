#pragma once

// The grammar a sentence needs around a number or a noun: which plural form a count takes and
// which form agrees with a noun's gender, by each language's own rule.

#include "text/Language.h"

#include <cstddef>
#include <cstdint>

namespace ptable {

// The forms a template offers for a count, in this order: Russian "1 электрон", "2 электрона",
// "5 электронов"; English has the first and the last, "1 electron", "2 electrons".
enum class PluralForm : std::uint8_t { One, Few, Many };

// How many forms a plural choice lists in the language's templates.
constexpr int PluralFormCount(Language language) {
    return language == Language::Russian ? 3 : 2;
}

// The form the count takes (the rules of the Unicode CLDR for whole numbers). In a language of two
// forms, Few does not occur and Many is the second form.
constexpr PluralForm PluralFor(Language language, std::int64_t count) {
    const std::int64_t n = count < 0 ? -count : count;
    if (language == Language::English)
        return n == 1 ? PluralForm::One : PluralForm::Many;
    if (n % 10 == 1 && n % 100 != 11)
        return PluralForm::One;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return PluralForm::Few;
    return PluralForm::Many;
}

// Which of the forms a plural choice of the language lists the count takes, from 0.
constexpr std::size_t PluralFormIndex(Language language, std::int64_t count) {
    const PluralForm form = PluralFor(language, count);
    if (language == Language::English)
        return form == PluralForm::One ? 0 : 1;
    return static_cast<std::size_t>(form);
}

// The grammatical gender of a noun, which an adjective or a number word agrees with: a gender
// choice lists its forms in this order in every language.
enum class Gender : std::uint8_t { Masculine, Feminine, Neuter };
inline constexpr int GenderFormCount = 3;

} // namespace ptable
