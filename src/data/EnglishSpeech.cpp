#include "data/EnglishSpeech.h"

#include "data/SpeechReader.h"

#include <array>
#include <cstddef>

namespace ptable {

namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsEnglishLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'\u00C0' && c <= u'\u024F');
}

constexpr bool IsMinus(char16_t c) {
    return c == u'-' || c == u'\u2212';
}

// A unit as shown after a number, and its words after exactly one and after any other number.
struct SpokenUnit {
    std::u16string_view shown;
    std::u16string_view one;
    std::u16string_view other;
};

// Longer signs first where one begins another ("°C" before "°").
constexpr std::array<SpokenUnit, 13> Units = {{
    {u"g/cm³", u"gram per cubic centimetre", u"grams per cubic centimetre"},
    {u"g/L", u"gram per litre", u"grams per litre"},
    {u"g/l", u"gram per litre", u"grams per litre"},
    {u"J/(g·K)", u"joule per gram kelvin", u"joules per gram kelvin"},
    {u"kJ/mol", u"kilojoule per mole", u"kilojoules per mole"},
    {u"mg/kg", u"milligram per kilogram", u"milligrams per kilogram"},
    {u"°C", u"degree Celsius", u"degrees Celsius"},
    {u"°", u"degree", u"degrees"},
    {u"eV", u"electronvolt", u"electronvolts"},
    {u"Å", u"angstrom", u"angstroms"},
    {u"pm", u"picometre", u"picometres"},
    {u"%", u"percent", u"percent"},
    {u"V", u"volt", u"volts"},
}};

constexpr MarkWords EnglishMarks = {u"or",      u"more than",       u"less than", u"plus",
                                    u"percent", u"degrees Celsius", u"degrees",   true};

// Reads the shown text left to right and writes what is said.
class EnglishSpeaker : SpeechReader {
public:
    explicit EnglishSpeaker(std::u16string_view text)
        : SpeechReader(text, IsEnglishLetter) {}

    std::u16string Speak() {
        while (at_ < text_.size()) {
            if (StartsNumber())
                Number();
            else if (IsEnglishQuote(At(at_)))
                Quote();
            else
                Mark(EnglishMarks);
        }
        return Tidy(spoken_, true);
    }

private:
    // A number with its unit, and a range's second number after it.
    void Number() {
        bool plural = false;
        for (;;) {
            const std::size_t start = at_;
            if (IsMinus(At(at_))) {
                ++at_;
                Word(u"minus");
            }
            const std::size_t digits = at_;
            while (IsDigit(At(at_)))
                ++at_;
            if (At(at_) == u'.' && IsDigit(At(at_ + 1))) {
                ++at_;
                while (IsDigit(At(at_)))
                    ++at_;
            }
            const std::u16string_view number = text_.substr(digits, at_ - digits);
            Word(number);
            // "1E-10": after a power of ten the unit is plural.
            const bool exponent = Exponent();
            plural = plural || exponent || number != u"1" || IsMinus(At(start));
            // "3d6": an orbital's letter is said apart from its numbers.
            if (const char16_t c = At(at_); (c == u's' || c == u'p' || c == u'd' || c == u'f') &&
                                            !IsLetter(At(at_ + 1)) && text_.substr(at_, 2) != u"pm") {
                ++at_;
                Word(std::u16string_view(&text_[at_ - 1], 1));
                return;
            }
            Unit(plural);
            if (!RangeDash())
                return;
            Word(u"to");
            plural = true;
        }
    }

    bool Exponent() {
        const std::size_t sign = at_ + 1;
        const std::size_t digits = IsMinus(At(sign)) || At(sign) == u'+' ? sign + 1 : sign;
        if ((At(at_) != u'E' && At(at_) != u'e') || !IsDigit(At(digits)))
            return false;
        Word(u"times 10 to the power");
        if (IsMinus(At(sign)))
            Word(u"minus");
        at_ = digits;
        while (IsDigit(At(at_)))
            ++at_;
        Word(text_.substr(digits, at_ - digits));
        return true;
    }

    void Unit(bool plural) {
        std::size_t from = at_;
        if (At(from) == u' ' || At(from) == u'\u00A0')
            ++from;
        for (const SpokenUnit& unit : Units) {
            if (text_.substr(from, unit.shown.size()) != unit.shown || IsLetter(At(from + unit.shown.size())))
                continue;
            at_ = from + unit.shown.size();
            Word(plural ? unit.other : unit.one);
            return;
        }
    }

    // English texts quote with “ ”, which a voice would name.
    static bool IsEnglishQuote(char16_t c) { return c == u'“' || c == u'”'; }
    void Quote() {
        ++at_;
        spoken_ += u' ';
    }

    // "0 – 1", "0.7 ... 0.9", "-100 - 0": a dash or dots between two numbers, passed over.
    bool RangeDash() {
        const std::size_t next = RangeNumberAt();
        if (next == 0)
            return false;
        at_ = next;
        return true;
    }
};

} // namespace

std::u16string EnglishSpokenForm(std::u16string_view shown) {
    // A dash standing for no value is said as such.
    if (shown == u"-")
        return u"dash";
    return EnglishSpeaker(shown).Speak();
}

} // namespace ptable
