#include "data/OxidationStates.h"

#include "text/Catalogue.h"

#include <optional>

namespace ptable {

namespace {

// "+2,+3" or "-1"; nothing for anything else. An empty text is no state at all.
std::optional<std::vector<int>> ReadStates(std::u16string_view text) {
    std::vector<int> states;
    while (!text.empty()) {
        const std::size_t comma = text.find(u',');
        const std::u16string_view item = text.substr(0, comma);
        // A sign and one or two digits: no element has a state beyond ±9.
        if (item.size() < 2 || item.size() > 3 || (item[0] != u'+' && item[0] != u'-'))
            return std::nullopt;
        int value = 0;
        for (const char16_t digit : item.substr(1)) {
            if (digit < u'0' || digit > u'9')
                return std::nullopt;
            value = value * 10 + (digit - u'0');
        }
        states.push_back(item[0] == u'-' ? -value : value);
        if (comma == std::u16string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        if (text.empty())
            return std::nullopt; // a trailing comma
    }
    return states;
}

std::u16string Joined(const std::vector<int>& states, std::u16string_view minus,
                      std::u16string_view separator) {
    std::u16string text;
    for (const int state : states) {
        if (!text.empty())
            text += separator;
        text += state < 0 ? minus : std::u16string_view(u"+");
        for (const char digit : std::to_string(state < 0 ? -state : state))
            text += static_cast<char16_t>(digit);
    }
    return text;
}

} // namespace

OxidationStates ReadOxidationStates(std::u16string_view line) {
    const std::size_t semicolon = line.find(u';');
    if (semicolon == std::u16string_view::npos)
        return {};
    std::optional<std::vector<int>> characteristic = ReadStates(line.substr(0, semicolon));
    std::optional<std::vector<int>> others = ReadStates(line.substr(semicolon + 1));
    if (!characteristic || !others)
        return {};
    return {std::move(*characteristic), std::move(*others)};
}

std::u16string StatesText(const std::vector<int>& states) {
    return Joined(states, u"-", u",");
}

std::u16string OxidationStatesLine(const OxidationStates& states) {
    if (!states.Known())
        return std::u16string(Template(Message::UnknownOxidationStates));
    std::u16string line = Joined(states.characteristic, u"−", u", ");
    if (!states.others.empty())
        line += (line.empty() ? u"" : u"; ") +
                Text(Message::OtherOxidationStates, {Joined(states.others, u"−", u", ")});
    return line;
}

} // namespace ptable
