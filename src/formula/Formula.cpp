#include "formula/Formula.h"

#include "data/ElementTable.h"
#include "data/TextHelpers.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <optional>

namespace ptable {

namespace {

// One character of the formula other than a space, with its place in the text as given.
struct Character {
    char32_t code;
    int position; // 1-based
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F';
}
bool IsUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
bool IsLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
bool IsCyrillic(char32_t c) {
    return c >= U'\u0400' && c <= U'\u04FF';
}
bool IsOpening(char32_t c) {
    return c == U'(' || c == U'[';
}
bool IsClosing(char32_t c) {
    return c == U')' || c == U']';
}
char32_t ClosingOf(char32_t opening) {
    return opening == U'(' ? U')' : U']';
}
// The marks of a hydrate or an adduct: the middle dot, the bullet, the dot operators, "*" and ".".
bool IsSeparator(char32_t c) {
    return c == U'·' || c == U'•' || c == U'⋅' || c == U'∙' || c == U'*' || c == U'.';
}
bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsSubscriptDigit(char32_t c) {
    return c >= U'₀' && c <= U'₉';
}
// Superscript digits are not one block: ¹ ² ³ sit in Latin-1.
std::optional<int> SuperscriptDigit(char32_t c) {
    if (c == U'¹')
        return 1;
    if (c == U'²')
        return 2;
    if (c == U'³')
        return 3;
    if (c == U'⁰' || (c >= U'⁴' && c <= U'⁹'))
        return static_cast<int>(c - U'⁰');
    return std::nullopt;
}
// A count's digit, plain or subscript.
std::optional<int> CountDigit(char32_t c) {
    if (IsAsciiDigit(c))
        return static_cast<int>(c - U'0');
    if (IsSubscriptDigit(c))
        return static_cast<int>(c - U'₀');
    return std::nullopt;
}
std::optional<int> SignOf(char32_t c) {
    if (c == U'+' || c == U'⁺')
        return 1;
    if (c == U'-' || c == U'−' || c == U'⁻')
        return -1;
    return std::nullopt;
}
bool IsChargeMark(char32_t c) {
    return SignOf(c) || SuperscriptDigit(c) || c == U'^';
}

std::u16string FromCode(char32_t c) {
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    const char32_t v = c - 0x10000;
    return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

FormulaError Error(std::u16string message, int position, int length = 1) {
    return {std::move(message), position, length};
}

// The element whose symbol this is, 0 for none.
int ElementOfSymbol(std::u16string_view symbol) {
    const auto* found = std::find_if(Elements.begin(), Elements.end(),
                                     [symbol](const ElementRecord& e) { return e.symbol == symbol; });
    return found == Elements.end() ? 0 : static_cast<int>(found - Elements.begin()) + 1;
}

// Digits read as one number: its value, capped above `cap` so that no run of digits overflows.
struct Number {
    std::int64_t value = 0;
    std::u16string text{};
    int position = 0;
    int length = 0;
};

using Atoms = std::vector<FormulaAtoms>;

class FormulaReader {
public:
    FormulaReader(std::vector<Character> characters, int pastEnd)
        : characters_(std::move(characters))
        , end_(characters_.size())
        , pastEnd_(pastEnd) {}

    std::variant<ParsedFormula, FormulaError> Read() {
        ParsedFormula formula;
        if (!ReadCharge(formula.charge))
            return *error_;
        if (end_ == 0)
            return Error(Text(Message::FormulaNothingBeforeCharge), characters_.front().position);
        std::optional<Atoms> atoms = ReadSubstances();
        if (!atoms)
            return *error_;
        formula.atoms = std::move(*atoms);
        return formula;
    }

private:
    bool Fail(FormulaError error) {
        error_ = std::move(error);
        return false;
    }
    int PositionHere() const { return i_ < end_ ? characters_[i_].position : PositionAfter(end_); }
    // The place just after the character before `index`, which is past the end after the last one.
    int PositionAfter(std::size_t index) const {
        return index < characters_.size() ? characters_[index].position : pastEnd_;
    }

    // Takes the charge off the end of the formula: "^2-", "²⁻", "+", and "3+" after a lone symbol
    // ("Fe3+"), where the digits cannot be a count (after a group, "NH4+", they are one).
    bool ReadCharge(int& charge) {
        if (end_ == 0)
            return true;
        const Character last = characters_[end_ - 1];
        const std::optional<int> sign = SignOf(last.code);
        if (!sign) {
            if (SuperscriptDigit(last.code))
                return Fail(
                    Error(Text(Message::FormulaChargeWithoutSign, {Count(last.position)}), last.position));
            return true;
        }
        std::size_t start = end_ - 1;
        std::int64_t magnitude = 1;
        std::size_t digits = start;
        while (digits > 0 && SuperscriptDigit(characters_[digits - 1].code))
            --digits;
        if (digits < start) {
            magnitude = DigitsValue(digits, start, &SuperscriptDigit);
            start = digits;
        } else {
            while (digits > 0 && IsAsciiDigit(characters_[digits - 1].code))
                --digits;
            const bool caret = digits > 0 && characters_[digits - 1].code == U'^';
            if (caret || (digits < start && IsLoneSymbol(digits))) {
                if (digits < start)
                    magnitude = DigitsValue(digits, start, &CountDigit);
                start = caret ? digits - 1 : digits;
            }
        }
        if (magnitude < 1 || magnitude > MaxCharge) {
            const int position = characters_[start].position;
            return Fail(Error(Text(Message::FormulaChargeOutOfRange, {Count(position), Count(MaxCharge)}),
                              position, last.position - position + 1));
        }
        charge = static_cast<int>(magnitude) * *sign;
        end_ = start;
        return true;
    }

    // Whether the characters before `index` are one element's symbol and nothing else.
    bool IsLoneSymbol(std::size_t index) const {
        if (index == 0 || index > 2 || !IsUpper(characters_[0].code))
            return false;
        return index == 1 || IsLower(characters_[1].code);
    }

    template <typename DigitOf>
    std::int64_t DigitsValue(std::size_t from, std::size_t to, DigitOf digitOf) const {
        std::int64_t value = 0;
        for (std::size_t k = from; k < to; ++k)
            value = std::min<std::int64_t>(value * 10 + *digitOf(characters_[k].code), MaxAtoms + 1);
        return value;
    }

    // Substances joined by "·": each may begin with its count ("5H2O").
    std::optional<Atoms> ReadSubstances() {
        Atoms total;
        while (true) {
            std::int64_t multiplier = 1;
            int multiplierPosition = PositionHere();
            if (i_ < end_ && IsAsciiDigit(characters_[i_].code)) {
                const std::optional<Number> count = ReadCount();
                if (!count)
                    return std::nullopt;
                multiplier = count->value;
                multiplierPosition = count->position;
            }
            const std::size_t substanceStart = i_;
            std::optional<Atoms> atoms = ReadGroups(std::nullopt);
            if (!atoms)
                return std::nullopt;
            if (i_ == substanceStart) {
                if (i_ == end_)
                    Fail(Error(Text(Message::FormulaEndsWithoutSubstance, {Count(PositionHere())}),
                               PositionHere(), 0));
                else
                    Fail(Error(Text(Message::FormulaNothingBefore,
                                    {FromCode(characters_[i_].code), Count(PositionHere())}),
                               PositionHere()));
                return std::nullopt;
            }
            if (!Multiply(*atoms, multiplier, multiplierPosition) || !Merge(total, *atoms))
                return std::nullopt;
            if (i_ == end_)
                return total;
            // ReadGroups stops only at a separator here.
            const Character separator = characters_[i_++];
            if (i_ == end_) {
                Fail(Error(
                    Text(Message::FormulaNothingAfter, {FromCode(separator.code), Count(separator.position)}),
                    separator.position));
                return std::nullopt;
            }
        }
    }

    // Symbols and bracketed groups with their counts, up to the bracket that closes `opening` or,
    // outside brackets, to a separator or the end.
    std::optional<Atoms> ReadGroups(std::optional<Character> opening) {
        Atoms atoms;
        while (i_ < end_) {
            const Character c = characters_[i_];
            if (IsUpper(c.code)) {
                std::u16string symbol = FromCode(c.code);
                ++i_;
                if (i_ < end_ && IsLower(characters_[i_].code))
                    symbol += FromCode(characters_[i_++].code);
                const int element = ElementOfSymbol(symbol);
                if (element == 0) {
                    Fail(Error(Text(Message::FormulaUnknownElement, {symbol, Count(c.position)}), c.position,
                               static_cast<int>(symbol.size())));
                    return std::nullopt;
                }
                Atoms one = {{element, 1, c.position}};
                if (!ReadCountOf(one) || !Merge(atoms, one))
                    return std::nullopt;
            } else if (IsOpening(c.code)) {
                ++i_;
                std::optional<Atoms> inner = ReadGroups(c);
                if (!inner || !ReadCountOf(*inner) || !Merge(atoms, *inner))
                    return std::nullopt;
            } else if (IsClosing(c.code)) {
                if (!opening) {
                    Fail(Error(Text(Message::FormulaUnopenedBracket, {FromCode(c.code), Count(c.position)}),
                               c.position));
                    return std::nullopt;
                }
                if (c.code != ClosingOf(opening->code)) {
                    Fail(Error(Text(Message::FormulaMismatchedBracket,
                                    {FromCode(opening->code), Count(opening->position), FromCode(c.code),
                                     Count(c.position)}),
                               c.position));
                    return std::nullopt;
                }
                if (atoms.empty()) {
                    Fail(Error(Text(Message::FormulaEmptyBrackets, {Count(opening->position)}),
                               opening->position, c.position - opening->position + 1));
                    return std::nullopt;
                }
                ++i_;
                return atoms;
            } else if (IsSeparator(c.code) && !opening) {
                return atoms;
            } else {
                Fail(Unexpected(c, opening));
                return std::nullopt;
            }
        }
        if (opening) {
            Fail(Error(
                Text(Message::FormulaUnclosedBracket, {FromCode(opening->code), Count(opening->position)}),
                opening->position));
            return std::nullopt;
        }
        return atoms;
    }

    FormulaError Unexpected(Character c, std::optional<Character> opening) const {
        const std::u16string shown = FromCode(c.code);
        if (IsSeparator(c.code))
            return Error(Text(Message::FormulaBracketOpenAtSeparator,
                              {FromCode(opening->code), Count(opening->position), shown, Count(c.position)}),
                         opening->position);
        if (IsLower(c.code))
            return Error(Text(Message::FormulaLowercaseSymbol, {shown, Count(c.position)}), c.position);
        if (IsCyrillic(c.code))
            return Error(Text(Message::FormulaCyrillicLetter, {shown, Count(c.position)}), c.position);
        if (CountDigit(c.code))
            return Error(Text(Message::FormulaMisplacedNumber, {Count(c.position)}), c.position);
        if (IsChargeMark(c.code))
            return Error(Text(Message::FormulaMisplacedCharge, {shown, Count(c.position)}), c.position);
        return Error(Text(Message::FormulaUnknownSign, {shown, Count(c.position)}), c.position);
    }

    // Digits at the reading place, plain or subscript, as a count of 1 to MaxCount.
    std::optional<Number> ReadCount() {
        Number number{.position = characters_[i_].position};
        while (i_ < end_) {
            const std::optional<int> digit = CountDigit(characters_[i_].code);
            if (!digit)
                break;
            number.value = std::min<std::int64_t>(number.value * 10 + *digit, MaxAtoms + 1);
            number.text += static_cast<char16_t>(u'0' + *digit);
            ++i_;
            ++number.length;
        }
        if (number.value < 1 || number.value > MaxCount) {
            Fail(Error(
                Text(Message::FormulaCountOutOfRange, {number.text, Count(number.position), Count(MaxCount)}),
                number.position, number.length));
            return std::nullopt;
        }
        return number;
    }

    // The count after a symbol or a bracket, when there is one, applied to its atoms.
    bool ReadCountOf(Atoms& atoms) {
        if (i_ == end_ || !CountDigit(characters_[i_].code))
            return true;
        const std::optional<Number> count = ReadCount();
        return count && Multiply(atoms, count->value, count->position);
    }

    bool TooMany(const FormulaAtoms& atoms, int position) {
        return Fail(Error(Text(Message::FormulaTooManyAtoms,
                               {Count(MaxAtoms), Elements[atoms.element - 1].symbol, Count(position)}),
                          position));
    }

    bool Multiply(Atoms& atoms, std::int64_t factor, int position) {
        for (FormulaAtoms& a : atoms) {
            a.count *= factor; // both at most MaxAtoms: no overflow
            if (a.count > MaxAtoms)
                return TooMany(a, position);
        }
        return true;
    }

    // Adds the atoms to the total, each element at the place it first occurs.
    bool Merge(Atoms& total, const Atoms& atoms) {
        for (const FormulaAtoms& a : atoms) {
            auto found = std::find_if(total.begin(), total.end(),
                                      [&a](const FormulaAtoms& t) { return t.element == a.element; });
            if (found == total.end()) {
                total.push_back(a);
                continue;
            }
            found->count += a.count;
            if (found->count > MaxAtoms)
                return TooMany(*found, a.position);
        }
        return true;
    }

    std::vector<Character> characters_;
    std::size_t end_; // where the charge begins
    int pastEnd_;     // the position after the text's last character
    std::size_t i_ = 0;
    std::optional<FormulaError> error_;
};

} // namespace

std::variant<ParsedFormula, FormulaError> ParseFormula(std::u16string_view text) {
    std::vector<Character> characters;
    int position = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        char32_t c = text[k];
        // A lone surrogate stays a character of its own, which no rule accepts.
        if (c >= 0xD800 && c < 0xDC00 && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++k] - 0xDC00);
        ++position;
        if (position > MaxFormulaLength)
            return Error(Text(Message::FormulaTooLong, {Count(MaxFormulaLength), Count(position)}), position,
                         static_cast<int>(text.size() - k));
        if (!IsSpace(c))
            characters.push_back({c, position});
    }
    if (characters.empty())
        return Error(Text(Message::FormulaEmpty), 1, 0);
    return FormulaReader(std::move(characters), position + 1).Read();
}

std::u16string ChargeText(int charge) {
    if (charge == 0)
        return {};
    const std::u16string sign = charge > 0 ? u"+" : u"−";
    const int magnitude = charge > 0 ? charge : -charge;
    return magnitude == 1 ? sign : IntToText(magnitude) + sign;
}

} // namespace ptable
