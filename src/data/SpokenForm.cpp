#include "data/SpokenForm.h"

#include "data/ElectronegativityScale.h"
#include "data/ElementFacts.h"
#include "data/EnglishSpeech.h"
#include "data/SpeechReader.h"
#include "data/SpeechText.h"
#include "data/SymbolReadings.h"
#include "data/TextHelpers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ptable {

namespace {

constexpr std::array<std::u16string_view, 20> Ones = {
    u"ноль",       u"один",        u"два",        u"три",          u"четыре",
    u"пять",       u"шесть",       u"семь",       u"восемь",       u"девять",
    u"десять",     u"одиннадцать", u"двенадцать", u"тринадцать",   u"четырнадцать",
    u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
constexpr std::array<std::u16string_view, 10> Tens = {
    u"",          u"",           u"двадцать",  u"тридцать",    u"сорок",
    u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто"};
constexpr std::array<std::u16string_view, 10> Hundreds = {u"",          u"сто",      u"двести",   u"триста",
                                                          u"четыреста", u"пятьсот",  u"шестьсот", u"семьсот",
                                                          u"восемьсот", u"девятьсот"};

void Append(std::u16string& words, std::u16string_view word) {
    if (word.empty())
        return;
    if (!words.empty())
        words += u' ';
    words += word;
}

// 1 to 999; nothing for 0.
void AppendHundreds(std::u16string& words, int n, bool feminine) {
    Append(words, Hundreds[static_cast<std::size_t>(n / 100)]);
    const int rest = n % 100;
    if (rest >= 20) {
        Append(words, Tens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10 != 0)
            AppendHundreds(words, rest % 10, feminine);
    } else if (rest == 1 && feminine) {
        Append(words, u"одна");
    } else if (rest == 2 && feminine) {
        Append(words, u"две");
    } else if (rest != 0) {
        Append(words, Ones[static_cast<std::size_t>(rest)]);
    }
}

template <typename Forms> std::u16string_view FormFor(std::int64_t n, const Forms& forms) {
    return forms[static_cast<std::size_t>(CountFormOf(n))];
}

// The denominators of a decimal's fraction by its count of digits, in the forms after one and
// after more.
constexpr std::array<std::array<std::u16string_view, 2>, 6> FractionNames = {{
    {u"десятая", u"десятых"},
    {u"сотая", u"сотых"},
    {u"тысячная", u"тысячных"},
    {u"десятитысячная", u"десятитысячных"},
    {u"стотысячная", u"стотысячных"},
    {u"миллионная", u"миллионных"},
}};

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsLatin(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

constexpr bool IsLetter(char16_t c) {
    return IsLatin(c) || (c >= u'\u0400' && c <= u'\u04FF');
}

constexpr bool IsMinus(char16_t c) {
    return c == u'-' || c == u'\u2212';
}

// A unit as shown after a number, and its words after one, few and many whole units and after a
// decimal.
struct SpokenUnit {
    std::u16string_view shown;
    std::array<std::u16string_view, 4> words;
};

constexpr std::size_t AfterDecimal = 3;

constexpr std::array<SpokenUnit, 10> Units = {{
    {u"г/см³",
     {u"грамм на кубический сантиметр", u"грамма на кубический сантиметр", u"грамм на кубический сантиметр",
      u"грамма на кубический сантиметр"}},
    {u"г/л", {u"грамм на литр", u"грамма на литр", u"грамм на литр", u"грамма на литр"}},
    {u"Дж/(г·К)",
     {u"джоуль на грамм на кельвин", u"джоуля на грамм на кельвин", u"джоулей на грамм на кельвин",
      u"джоуля на грамм на кельвин"}},
    {u"кДж/моль",
     {u"килоджоуль на моль", u"килоджоуля на моль", u"килоджоулей на моль", u"килоджоуля на моль"}},
    {u"°C", {u"градус Цельсия", u"градуса Цельсия", u"градусов Цельсия", u"градуса Цельсия"}},
    {u"°", {u"градус", u"градуса", u"градусов", u"градуса"}},
    {u"эВ", {u"электронвольт", u"электронвольта", u"электронвольт", u"электронвольта"}},
    {u"Å", {u"ангстрем", u"ангстрема", u"ангстрем", u"ангстрема"}},
    {u"%", {u"процент", u"процента", u"процентов", u"процента"}},
    {u"В", {u"вольт", u"вольта", u"вольт", u"вольта"}},
}};

// Ordinals of the group numbers, "первая" to "восьмая", by the number less one, and their
// masculine forms ("2.Потенциал ионизации").
constexpr std::array<std::u16string_view, 8> GroupOrdinals = {u"первая", u"вторая", u"третья",  u"четвёртая",
                                                              u"пятая",  u"шестая", u"седьмая", u"восьмая"};
constexpr std::array<std::u16string_view, 8> MasculineOrdinals = {
    u"первый", u"второй", u"третий", u"четвёртый", u"пятый", u"шестой", u"седьмой", u"восьмой"};
constexpr std::array<std::u16string_view, 8> RomanNumbers = {u"I", u"II", u"III", u"IV",
                                                             u"V", u"VI", u"VII", u"VIII"};

// How orbitals' letters are said: "эс", "пэ", "дэ", "эф".
constexpr std::array<std::pair<char16_t, std::u16string_view>, 4> OrbitalLetters = {
    {{u's', u"эс"}, {u'p', u"пэ"}, {u'd', u"дэ"}, {u'f', u"эф"}}};

constexpr std::u16string_view Group = u"группа";

void TrimEnd(std::u16string& text) {
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
}

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

int ElementOfSymbol(std::u16string_view word) {
    for (int n = 1; n <= ElementCount; ++n)
        if (Elements[static_cast<std::size_t>(n - 1)].symbol == word)
            return n;
    return 0;
}

constexpr MarkWords RussianMarks = {u"или",      u"больше",          u"меньше", u"плюс",
                                    u"проценты", u"градусы Цельсия", u"градусы"};

// The scale's name, shown with a dash between its authors, in words.
std::u16string WithSpokenScale(std::u16string text) {
    for (std::size_t at = text.find(ElectronegativityScale()); at != std::u16string::npos;
         at = text.find(ElectronegativityScale(), at + SpokenElectronegativityScale().size()))
        text.replace(at, ElectronegativityScale().size(), SpokenElectronegativityScale());
    return text;
}

// Reads the shown text left to right and writes what is said.
class Speaker : SpeechReader {
public:
    explicit Speaker(std::u16string_view text)
        : SpeechReader(text, ptable::IsLetter) {}

    std::u16string Speak() {
        while (at_ < text_.size()) {
            const char16_t c = text_[at_];
            if (StartsNumber())
                Number();
            else if (IsLatin(c))
                LatinWord();
            else
                Mark(RussianMarks);
        }
        return Tidy(spoken_, false);
    }

private:
    void Number() {
        const std::size_t numberStart = spoken_.size();
        const std::size_t start = at_;
        if (IsMinus(At(at_)))
            ++at_;
        while (IsDigit(At(at_)))
            ++at_;
        const std::u16string_view whole = text_.substr(start, at_ - start);
        // "8.подгруппа", "1.основная группа": a group's number before its kind.
        if (At(at_) == u'.' && IsLetter(At(at_ + 1)) && !IsLatin(At(at_ + 1))) {
            GroupNumber(whole);
            return;
        }
        bool decimal = false;
        if ((At(at_) == u'.' || At(at_) == u',') && IsDigit(At(at_ + 1))) {
            decimal = true;
            ++at_;
            while (IsDigit(At(at_)))
                ++at_;
        }
        const std::u16string_view number = text_.substr(start, at_ - start);
        if (!decimal && Orbital(number))
            return;
        Word(decimal ? SpokenDecimal(number) : WholeNumber(number));
        // "1E-10": after a power of ten the unit takes its form after a fraction ("процента").
        if (Exponent())
            decimal = true;
        Unit(decimal, number);
        Range(numberStart);
    }

    bool Exponent() {
        const std::size_t sign = at_ + 1;
        const std::size_t digits = IsMinus(At(sign)) || At(sign) == u'+' ? sign + 1 : sign;
        if ((At(at_) != u'E' && At(at_) != u'e') || !IsDigit(At(digits)))
            return false;
        at_ = digits;
        while (IsDigit(At(at_)))
            ++at_;
        Word(u"на 10 в степени");
        Word(WholeNumber(text_.substr(sign, at_ - sign)));
        return true;
    }

    static std::u16string WholeNumber(std::u16string_view number) {
        if (number.front() == u'+')
            return std::u16string(number.substr(1));
        if (IsMinus(number.front()))
            return u"минус " + std::u16string(number.substr(1));
        return std::u16string(number);
    }

    // "3d6" as "3 дэ 6", "2s" as "2 эс".
    bool Orbital(std::u16string_view number) {
        const char16_t letter = At(at_);
        const auto* found = std::find_if(OrbitalLetters.begin(), OrbitalLetters.end(),
                                         [letter](const auto& pair) { return pair.first == letter; });
        if (found == OrbitalLetters.end() || IsLetter(At(at_ + 1)) || IsMinus(number.front()))
            return false;
        ++at_;
        Word(number);
        Word(found->second);
        return true;
    }

    void GroupNumber(std::u16string_view whole) {
        ++at_; // the point
        const std::size_t wordStart = at_;
        while (IsLetter(At(at_)))
            ++at_;
        const std::u16string_view kind = text_.substr(wordStart, at_ - wordStart);
        const int group = ParseWhole(whole);
        if (group < 1 || group > static_cast<int>(GroupOrdinals.size())) {
            Word(WholeNumber(whole));
            Word(kind);
            return;
        }
        Word(Ordinal(group, kind.back() == u'а' || kind.back() == u'я'));
        // The shown "подгруппа" stands for the group's side one.
        if (kind == u"подгруппа") {
            Word(Group);
            spoken_ += u",";
            Word(u"побочная подгруппа");
        } else {
            Word(kind);
        }
        // The kind of element follows the side group after a pause.
        if (At(at_) == u' ' && IsLetter(At(at_ + 1)) && kind == u"подгруппа")
            Pause();
    }

    static int ParseWhole(std::u16string_view digits) {
        int value = 0;
        for (char16_t c : digits) {
            if (!IsDigit(c) || value > 1000)
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    }

    void Unit(bool decimal, std::u16string_view number) {
        std::size_t from = at_;
        if (At(from) == u' ' || At(from) == u'\u00A0')
            ++from;
        for (const SpokenUnit& unit : Units) {
            if (text_.substr(from, unit.shown.size()) != unit.shown || IsLetter(At(from + unit.shown.size())))
                continue;
            at_ = from + unit.shown.size();
            if (decimal) {
                Word(unit.words[AfterDecimal]);
            } else {
                const std::u16string digits(number.substr(IsMinus(number.front()) ? 1 : 0));
                // The last two digits decide the form.
                const std::int64_t lastTwo =
                    ParseWhole(digits.substr(digits.size() > 2 ? digits.size() - 2 : 0));
                Word(unit.words[static_cast<std::size_t>(CountFormOf(lastTwo))]);
            }
            return;
        }
    }

    // "0 - 1 г/см³", "0.7 ... 0.9", "-100 - 0 °C": from the first number to the second.
    void Range(std::size_t numberStart) {
        const std::size_t next = RangeNumberAt();
        if (next == 0)
            return;
        spoken_.insert(numberStart, u"от ");
        Word(u"до");
        at_ = next;
    }

    void LatinWord() {
        const std::size_t start = at_;
        while (IsLatin(At(at_)))
            ++at_;
        const std::u16string_view word = text_.substr(start, at_ - start);
        // "группа IV" as "четвёртая группа".
        const auto* roman = std::find(RomanNumbers.begin(), RomanNumbers.end(), word);
        // "VIII группа, побочная подгруппа Металл" as "восьмая группа, побочная подгруппа, Металл":
        // the kind of element follows the subgroup after a pause.
        if (roman != RomanNumbers.end() && text_.substr(at_).starts_with(u" группа")) {
            Word(GroupOrdinals[static_cast<std::size_t>(roman - RomanNumbers.begin())]);
            for (const std::u16string_view side :
                 {u" группа, главная подгруппа", u" группа, побочная подгруппа"})
                if (text_.substr(at_).starts_with(side)) {
                    at_ += side.size();
                    Word(side.substr(1));
                    if (At(at_) == u' ' && IsLetter(At(at_ + 1)))
                        Pause();
                    break;
                }
            return;
        }
        std::u16string before = spoken_;
        TrimEnd(before);
        if (roman != RomanNumbers.end() && EndsWith(before, Group)) {
            spoken_ = before.substr(0, before.size() - Group.size());
            Word(GroupOrdinals[static_cast<std::size_t>(roman - RomanNumbers.begin())]);
            Word(Group);
            return;
        }
        if (const int n = ElementOfSymbol(word); n != 0) {
            // "Хлор : Cl" says the name once.
            std::u16string said = spoken_;
            while (!said.empty() && (said.back() == u' ' || said.back() == u','))
                said.pop_back();
            if (!SchoolReading(n) && EndsWith(said, ShownName(FactsOf(n)))) {
                spoken_ = said;
                return;
            }
            Word(SymbolReading(n));
            return;
        }
        Word(word);
    }
};

} // namespace

std::u16string NumberWords(std::int64_t n, bool feminine) {
    if (n < 0)
        return u"минус " + NumberWords(-n, feminine);
    if (n == 0)
        return std::u16string(Ones[0]);
    static constexpr std::array<std::u16string_view, 3> Thousands = {u"тысяча", u"тысячи", u"тысяч"};
    static constexpr std::array<std::u16string_view, 3> Millions = {u"миллион", u"миллиона", u"миллионов"};
    std::u16string words;
    const auto millions = static_cast<int>(n / 1000000 % 1000);
    const auto thousands = static_cast<int>(n / 1000 % 1000);
    const auto rest = static_cast<int>(n % 1000);
    if (millions != 0) {
        AppendHundreds(words, millions, false);
        Append(words, FormFor(millions, Millions));
    }
    if (thousands != 0) {
        AppendHundreds(words, thousands, true);
        Append(words, FormFor(thousands, Thousands));
    }
    AppendHundreds(words, rest, feminine);
    return words;
}

std::u16string Ordinal(int n, bool feminine) {
    // English says "group 4", "period 4".
    if (n < 1 || n > static_cast<int>(GroupOrdinals.size()) || InterfaceLanguage() == Language::English)
        return IntToText(n);
    return std::u16string((feminine ? GroupOrdinals : MasculineOrdinals)[static_cast<std::size_t>(n - 1)]);
}

std::u16string SpokenDecimal(std::u16string_view number) {
    const bool negative = !number.empty() && IsMinus(number.front());
    const std::u16string_view digits = number.substr(negative ? 1 : 0);
    const std::size_t point = digits.find_first_of(u".,");
    const auto allDigits = [](std::u16string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), IsDigit);
    };
    if (point == std::u16string_view::npos || !allDigits(digits.substr(0, point)) ||
        !allDigits(digits.substr(point + 1)))
        return std::u16string(number);
    const std::u16string_view whole = digits.substr(0, point);
    const std::u16string_view fraction = digits.substr(point + 1);
    // A whole part beyond the words' billion is given in digits, which a voice reads as a number.
    constexpr std::size_t WordedDigits = 9;
    std::int64_t wholeValue = 0;
    for (char16_t c : whole.substr(whole.size() > WordedDigits ? whole.size() - WordedDigits : 0))
        wholeValue = wholeValue * 10 + (c - u'0');
    std::u16string words = negative ? u"минус " : u"";
    words += whole.size() > WordedDigits ? std::u16string(whole) : NumberWords(wholeValue, true);
    words += CountFormOf(wholeValue) == CountForm::One ? u" целая" : u" целых";
    if (fraction.size() > FractionNames.size()) {
        // Beyond millionths no denominator is in use: the digits are said one by one.
        for (char16_t c : fraction)
            words += u" " + std::u16string(Ones[static_cast<std::size_t>(c - u'0')]);
        return words;
    }
    std::int64_t fractionValue = 0;
    for (char16_t c : fraction)
        fractionValue = fractionValue * 10 + (c - u'0');
    const auto& names = FractionNames[fraction.size() - 1];
    words += u" " + NumberWords(fractionValue, true) + u" ";
    words += CountFormOf(fractionValue) == CountForm::One ? names[0] : names[1];
    return words;
}

std::optional<std::u16string_view> SchoolReading(int n) {
    if (InterfaceLanguage() == Language::English)
        return std::nullopt;
    const std::u16string_view symbol = Elements[static_cast<std::size_t>(n - 1)].symbol;
    for (const auto& [shown, reading] : SymbolReadings)
        if (shown == symbol)
            return reading;
    return std::nullopt;
}

std::u16string SymbolReading(int n) {
    if (const auto reading = SchoolReading(n))
        return std::u16string(*reading);
    std::u16string name = ShownName(FactsOf(n));
    if (InterfaceLanguage() == Language::English) {
        if (!name.empty() && name[0] >= u'A' && name[0] <= u'Z')
            name[0] = static_cast<char16_t>(name[0] + (u'a' - u'A'));
        return name;
    }
    // Said as a word, not a name: "неон".
    if (!name.empty() && name[0] >= u'А' && name[0] <= u'Я')
        name[0] = static_cast<char16_t>(name[0] + (u'а' - u'А'));
    if (!name.empty() && name[0] == u'Ё')
        name[0] = u'ё';
    return name;
}

std::u16string SpokenForm(std::u16string_view shown) {
    if (InterfaceLanguage() == Language::English)
        return EnglishSpokenForm(WithSpokenScale(std::u16string(shown)));
    // A dash standing for no value is said as such.
    if (shown == u"-")
        return u"прочерк";
    return Speaker(WithSpokenScale(SpeechText(shown))).Speak();
}

} // namespace ptable
