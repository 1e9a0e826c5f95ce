// SpokenForm on any text, in each language: it ends, gives the same for the same text, leaves none of the
// marks it says in words, and grows a text by a bounded factor.
#include "FuzzCheck.h"

#include "data/SpokenForm.h"
#include "text/Language.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ptable::fuzz {
namespace {

// The units a byte from 0x80 on stands for: the marks and units of the shown texts, the letters of
// the words they hold and the look-alikes.
constexpr std::array<char16_t, 32> WideUnits = {
    u'°', u'³', u'²', u'·', u'Å', u'—', u'–', u'…', u'−', u'\u00A0', u'«', u'»', u'г', u'с', u'м', u'л',
    u'Д', u'ж', u'К', u'э', u'В', u'д', u'о', u'а', u'я', u'п',      u'р', u'у', u'ы', u'е', u'н', u'в'};

// The marks SpokenForm says in words or as a pause.
constexpr std::u16string_view SaidMarks = u":;()/-–—°³²·<>%=*+\"«»…−";

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable::fuzz;
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(data[i] < 0x80 ? data[i] : WideUnits[data[i] % WideUnits.size()]);
    // Each language's rules, Russian last, as the program starts.
    for (const ptable::Language language : {ptable::Language::English, ptable::Language::Russian}) {
        ptable::SetInterfaceLanguage(language);
        const std::u16string spoken = ptable::SpokenForm(text);
        Require(spoken == ptable::SpokenForm(text), "the same text gives the same spoken form");
        Require(spoken.find_first_of(SaidMarks) == std::u16string::npos,
                "no mark that is said in words is left");
        Require(spoken.size() <= 64 * text.size() + 16, "the spoken form grows by a bounded factor");
    }
    return 0;
}
