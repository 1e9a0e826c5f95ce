#include "text/Catalogue.h"

#include "text/TemplateRules.h"

#include <algorithm>

namespace ptable {

namespace {

constexpr bool RowsFollowTheIds(const std::array<MessageText, MessageCount>& table) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].message != static_cast<Message>(k) || table[k].text.empty())
            return false;
    return true;
}

// Every template of the language is well formed and fills the places of its Russian source.
constexpr bool TranslatesTheSource(Language language) {
    for (std::size_t k = 0; k < MessageCount; ++k) {
        const auto message = static_cast<Message>(k);
        const std::uint32_t source = PlacesOf(Template(message, Language::Russian), Language::Russian);
        if (source == ~std::uint32_t{0} || PlacesOf(Template(message, language), language) != source)
            return false;
    }
    return true;
}

static_assert(RowsFollowTheIds(RussianTexts),
              "a Russian row is missing, empty or out of the order of Message");
static_assert(RowsFollowTheIds(EnglishTexts),
              "an English row is missing, empty or out of the order of Message");
static_assert(TranslatesTheSource(Language::Russian));
static_assert(TranslatesTheSource(Language::English), "an English template's places differ from the Russian");

// The `index`th of the forms separated by "|", empty past the last.
std::u16string_view FormAt(std::u16string_view forms, std::size_t index) {
    for (; index > 0; --index) {
        const std::size_t bar = forms.find(u'|');
        if (bar == std::u16string_view::npos)
            return {};
        forms.remove_prefix(bar + 1);
    }
    return forms.substr(0, forms.find(u'|'));
}

} // namespace

Argument Count(std::int64_t value) {
    // The digits from the last, in unsigned arithmetic so that the smallest value has its minus too.
    std::u16string digits;
    auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0)
        digits.insert(digits.begin(), u'-');
    return {std::move(digits), value};
}

std::u16string Format(std::u16string_view pattern, std::initializer_list<Argument> arguments,
                      Language language) {
    std::u16string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == u'{' && i + 2 < pattern.size() && IsPlaceDigit(pattern[i + 1]);
        const std::size_t close = place ? pattern.find(u'}', i) : std::u16string_view::npos;
        if (close == std::u16string_view::npos) {
            text += pattern[i];
            continue;
        }
        const auto number = static_cast<std::size_t>(pattern[i + 1] - u'1');
        const char16_t kind = pattern[i + 2];
        const std::u16string_view forms = pattern.substr(i + 3, close - std::min(close, i + 3));
        i = close;
        if (number >= arguments.size())
            continue; // an argument the caller did not give: its place stays empty
        const Argument& argument = arguments.begin()[number];
        if (kind == u'#')
            text += FormAt(forms, PluralFormIndex(language, argument.count));
        else if (kind == u'?')
            text += FormAt(forms, static_cast<std::size_t>(argument.gender));
        else
            text += argument.text;
    }
    return text;
}

std::u16string Text(Message message, std::initializer_list<Argument> arguments, Language language) {
    return Format(Template(message, language), arguments, language);
}

std::u16string_view ListItem(Message message, std::size_t index, Language language) {
    return FormAt(Template(message, language), index);
}

} // namespace ptable
