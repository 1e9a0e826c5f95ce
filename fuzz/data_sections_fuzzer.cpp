// FindSection, SectionLine and the element reader on a decoded list: each header is found where a
// direct search with the C library's case mapping finds it, every line of a section is the one a
// direct lookup gives, beyond the list everything reads as the empty line, and every element reads
// its own line of each section.
#include "FuzzCheck.h"

#include "data/BuiltinLists.h"
#include "data/DataListAccess.h"
#include "data/DataSections.h"
#include "data/ElementFacts.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cwctype>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ptable::fuzz {
namespace {

// Headers are compared without regard to case for ASCII, Latin-1 and the basic Cyrillic letters;
// every other unit only to itself.
char16_t Fold(char16_t c) {
    const bool folded = c <= 0x00FF || (c >= 0x0400 && c <= 0x045F);
    return folded ? static_cast<char16_t>(std::towlower(c)) : c;
}

std::u16string Upper(std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& c : upper)
        if (c <= 0x00FF || (c >= 0x0400 && c <= 0x045F))
            c = static_cast<char16_t>(std::towupper(c));
    return upper;
}

bool SameHeader(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

int ExpectedSection(const TextList& list, std::u16string_view header) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (SameHeader(list[i], header))
            return static_cast<int>(i);
    return -1;
}

// The line n places after the header, or the empty line outside the list.
std::u16string_view ExpectedLine(const TextList& list, int section, long long n) {
    const long long index = section + n;
    if (section < 0 || n < 0 || index >= static_cast<long long>(list.size()))
        return {};
    return list[static_cast<std::size_t>(index)];
}

// The same text, and for a line of the list a view of that line itself, not of a copy.
bool SameView(std::u16string_view got, std::u16string_view expected) {
    return got == expected && (expected.empty() || got.data() == expected.data());
}

void CheckSection(const TextList& list, std::u16string_view header) {
    const int section = ExpectedSection(list, header);
    Require(FindSection(list, header) == section, "FindSection finds the first matching line");

    const int size = static_cast<int>(list.size());
    for (const int n :
         {-1, 0, 1, 2, 118, 119, size - section - 1, size - section, size, std::numeric_limits<int>::max()})
        Require(SameView(SectionLine(list, section, n), ExpectedLine(list, section, n)),
                "SectionLine gives the line n places after the header");
}

// Element n's texts are its lines of their sections, also past a short section's end.
void CheckElements(const TextList& list) {
    const ElementFactTable elements = ReadElementFacts({}, list, {});
    // The shell line, read as it stands (the configuration's noble-gas core is put in brackets).
    const int shells = ExpectedSection(list, section::Shells);
    const int discovery = ExpectedSection(list, section::Discovery);
    for (const ElementFacts& element : elements) {
        Require(element.shellOccupancy == ExpectedLine(list, shells, element.number),
                "an element reads its line of a section");
        Require(element.discovery.text == ExpectedLine(list, discovery, element.number),
                "an element keeps its discovery line as written");
    }
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // towlower maps Latin-1 and Cyrillic letters only in a UTF-8 locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    ptable::fuzz::Require(std::towlower(0x042F) == 0x044F && std::towlower(0x00C4) == 0x00E4,
                          "a UTF-8 locale for the case mapping");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const TextList list = DecodeLines(data, size);

    // The first few lines that look like a header, as written and in capitals, then headers of the
    // built-in data list that may be missing, and the empty line. A few keep a run fast; the fuzzer
    // moves any line to the front.
    std::vector<std::u16string> headers;
    for (const std::u16string& line : list)
        if (line.starts_with(u'[') && headers.size() < 8) {
            headers.push_back(line);
            headers.push_back(Upper(line));
        }
    for (const std::u16string_view header : {u"[SHeat]", u"[#]", u""})
        headers.emplace_back(header);
    for (const std::u16string& header : headers)
        CheckSection(list, header);
    CheckElements(list);
    return 0;
}
