#include "data/BuiltinLists.h"

#include <cstddef>

namespace ptable {

namespace embedded {
// Defined by the sources that cmake/EmbedTextFile.cmake generates from src/data/lists/*.txt.
extern const unsigned char k_captions[];
extern const std::size_t k_captionsSize;
extern const unsigned char k_names[];
extern const std::size_t k_namesSize;
extern const unsigned char k_data[];
extern const std::size_t k_dataSize;
extern const unsigned char k_isotopes[];
extern const std::size_t k_isotopesSize;
extern const unsigned char k_solubility[];
extern const std::size_t k_solubilitySize;
extern const unsigned char k_activity[];
extern const std::size_t k_activitySize;
extern const unsigned char k_electronegativity[];
extern const std::size_t k_electronegativitySize;
extern const unsigned char k_oxidation[];
extern const std::size_t k_oxidationSize;
extern const unsigned char k_captions_en[];
extern const std::size_t k_captions_enSize;
extern const unsigned char k_solubility_en[];
extern const std::size_t k_solubility_enSize;
extern const unsigned char k_discovery_en[];
extern const std::size_t k_discovery_enSize;
} // namespace embedded

namespace {

// Decodes one UTF-8 sequence starting at bytes[i]; advances i past it.
char32_t DecodeCodePoint(const unsigned char* bytes, std::size_t size, std::size_t& i) {
    constexpr char32_t replacement = 0xFFFD;
    const unsigned char lead = bytes[i++];
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return replacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= size || (bytes[i] & 0xC0) != 0x80)
            return replacement;
        cp = (cp << 6) | (bytes[i++] & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return replacement;
    return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

} // namespace

TextList DecodeLines(const unsigned char* bytes, std::size_t size) {
    TextList lines;
    std::u16string line;
    std::size_t i = 0;
    while (i < size) {
        const char32_t cp = DecodeCodePoint(bytes, size, i);
        if (cp == U'\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            AppendUtf16(line, cp);
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

const TextList& CaptionList(Language language) {
    static const TextList russian = DecodeLines(embedded::k_captions, embedded::k_captionsSize);
    static const TextList english = DecodeLines(embedded::k_captions_en, embedded::k_captions_enSize);
    return language == Language::English ? english : russian;
}

const TextList& CaptionList() {
    return CaptionList(InterfaceLanguage());
}

const TextList& NameList() {
    static const TextList list = DecodeLines(embedded::k_names, embedded::k_namesSize);
    return list;
}

const TextList& DataList() {
    static const TextList list = DecodeLines(embedded::k_data, embedded::k_dataSize);
    return list;
}

const TextList& IsotopeList() {
    static const TextList list = DecodeLines(embedded::k_isotopes, embedded::k_isotopesSize);
    return list;
}

const TextList& SolubilityList() {
    static const TextList list = DecodeLines(embedded::k_solubility, embedded::k_solubilitySize);
    return list;
}

const TextList& ActivityList() {
    static const TextList list = DecodeLines(embedded::k_activity, embedded::k_activitySize);
    return list;
}

const TextList& ElectronegativityList() {
    static const TextList list =
        DecodeLines(embedded::k_electronegativity, embedded::k_electronegativitySize);
    return list;
}

const TextList& EnglishSolubilityNames() {
    static const TextList list = DecodeLines(embedded::k_solubility_en, embedded::k_solubility_enSize);
    return list;
}

const TextList& EnglishDiscoveryList() {
    static const TextList list = DecodeLines(embedded::k_discovery_en, embedded::k_discovery_enSize);
    return list;
}

const TextList& OxidationList() {
    static const TextList list = DecodeLines(embedded::k_oxidation, embedded::k_oxidationSize);
    return list;
}

} // namespace ptable
