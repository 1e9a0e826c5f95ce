#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ptable {

// What a screen reader is given to say, made by rule from the text the window shows, so that a
// Russian voice reads it right under any punctuation setting. A voice takes a point between digits
// for a thousands separator ("7.874", seven thousand…) and reads colons, slashes, brackets, dashes
// and superscripts by name; Latin letters get English sounds. The shown texts stay as they are.

// The forms a Russian noun takes after a whole number: 1 элемент, 3 элемента, 5 элементов.
enum class CountForm : std::uint8_t { One, Few, Many };

constexpr CountForm CountFormOf(std::int64_t n) {
    const std::int64_t magnitude = n < 0 ? -n : n;
    const std::int64_t lastTwo = magnitude % 100;
    const std::int64_t last = magnitude % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return CountForm::Many;
    if (last == 1)
        return CountForm::One;
    return last >= 2 && last <= 4 ? CountForm::Few : CountForm::Many;
}

static_assert(CountFormOf(1) == CountForm::One && CountFormOf(11) == CountForm::Many &&
              CountFormOf(22) == CountForm::Few && CountFormOf(112) == CountForm::Many);

// A whole number 0 to 999 999 999 in words; `feminine` gives "одна", "две" for the ones.
std::u16string NumberWords(std::int64_t n, bool feminine = false);

// The ordinal of 1 to 8 in words, "первая" or "первый"; the number in digits beyond, and in English,
// which says "group 4".
std::u16string Ordinal(int n, bool feminine);

// A decimal number as written in the lists ("7.874", "-0.5", "2,10") in words: "семь целых
// восемьсот семьдесят четыре тысячных". Every digit shown is said; a text that is no decimal
// number is given back as it is.
std::u16string SpokenDecimal(std::u16string_view number);

// How a Russian school reads element n's symbol where it does not say the element's name: "феррум"
// for Fe, "аш" for H (data/SymbolReadings.h). English has no such readings.
std::optional<std::u16string_view> SchoolReading(int n);

// How element n's symbol is read: its school reading, or else the element's name ("неон", "neon").
std::u16string SymbolReading(int n);

// The shown text as it is to be said: look-alike Latin letters made Cyrillic (data/SpeechText.h);
// decimal numbers in words; units in words agreeing with their number ("7.874 г/см³",
// "-259°C" as "минус 259 градусов Цельсия"); ranges as "от … до …"; group numbers as ordinals
// ("группа IV", "8.подгруппа"); orbitals as said ("3d6" as "3 дэ 6"); element symbols standing
// alone as read; and in place of the marks a voice reads out, commas or words. In English, English
// rules instead (data/EnglishSpeech.h).
std::u16string SpokenForm(std::u16string_view shown);

} // namespace ptable
