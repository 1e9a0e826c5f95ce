#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ptable {

// The words a language says for the marks a voice would name, and how it reads a dash.
struct MarkWords {
    std::u16string_view slash;   // "или", "or"
    std::u16string_view greater; // before what follows
    std::u16string_view less;
    std::u16string_view plus;
    std::u16string_view percent; // a unit without a number names the unit
    std::u16string_view degreesCelsius;
    std::u16string_view degrees;
    // Whether an en dash between two letters joins two names ("Allred–Rochow") rather than parts.
    bool dashJoinsNames = false;
};

// What the Russian and the English spoken forms (data/SpokenForm.h, data/EnglishSpeech.h) share:
// the shown text read left to right, what is said of it so far, and how words, pauses and blanks go
// into that. Each language's reader derives from it and says numbers, units and marks its own way.
class SpeechReader {
protected:
    using LetterTest = bool (*)(char16_t);

    // `isLetter` tells the letters of the language's words, after which a word is set apart.
    SpeechReader(std::u16string_view text, LetterTest isLetter)
        : text_(text)
        , isLetter_(isLetter) {}

    char16_t At(std::size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }
    bool IsLetter(char16_t c) const { return isLetter_(c); }

    // A number begins here: a digit, or a minus sign before one at the start or after a blank or a
    // bracket.
    bool StartsNumber() const;
    // After a number, "0 – 1", "0.7 ... 0.9", "-100 - 0": where the range's second number begins, past
    // the dash or the dots and the blanks; 0 when no number follows one.
    std::size_t RangeNumberAt() const;

    // Puts a comma where a mark divided the text, once, with no blank before it.
    void Pause();
    // A word after a blank; a letter or a digit following it in the text goes after another.
    void Word(std::u16string_view word);
    // A word that joins what follows it: "или", "больше".
    void WordBefore(std::u16string_view word);

    // The mark at the reading place, passed: a pause, its words, a blank or itself.
    void Mark(const MarkWords& words);

    // One blank between words, none before a comma or a point, no comma at either end. Where
    // `pointEndsSentence`, a point after a pause's comma takes its place.
    static std::u16string Tidy(std::u16string_view text, bool pointEndsSentence);

    std::u16string_view text_;
    std::size_t at_ = 0;
    std::u16string spoken_;

private:
    LetterTest isLetter_;
};

} // namespace ptable
