#include "data/SpeechText.h"

#include <gtest/gtest.h>

#include <string>

namespace ptable {
namespace {

struct SpeechCase {
    std::u16string text;
    std::u16string spoken;
};

TEST(SpeechText, LookAlikeLatinLettersInsideCyrillicWordsBecomeCyrillic) {
    const SpeechCase cases[] = {
        {u"Oтносительная атомная масса", u"Относительная атомная масса"},
        {u"Mеталл", u"Металл"},
        {u"Tемпература плавления", u"Температура плавления"},
        {u"Bремя открытия", u"Время открытия"},
        {u"неизвестнo", u"неизвестно"},                 // a Latin letter at the end of a word
        {u"Cтабильные изотопы", u"Стабильные изотопы"}, // the first word only held a Latin letter
        {u"KpOMe", u"KpOMe"},                           // no Cyrillic letter: kept as written
        {u"17 Хлор Cl", u"17 Хлор Cl"},                 // a symbol stays Latin beside a Russian word
        {u"Ar 3d6 4s2", u"Ar 3d6 4s2"},
        {u"1538°C, IIIb, pH-метр", u"1538°C, IIIb, pH-метр"},
        {u"", u""},
    };
    for (const SpeechCase& c : cases)
        EXPECT_EQ(SpeechText(c.text), c.spoken);
}

TEST(SpokenSheetLine, ReadsLabelAndValue) {
    const struct {
        SheetLine line;
        std::u16string_view spoken;
    } cases[] = {
        {{u"Oтносительная атомная масса", u"55.845"}, u"Относительная атомная масса: 55.845"},
        {{u"Плотность", u"7.874 г/см³"}, u"Плотность: 7.874 г/см³"},
        {{u"", u"Изотоп 54 : 5.845 %"}, u"Изотоп 54 : 5.845 %"}, // no label
        {{u"", u"2s = 2    2p = 6"}, u"2s = 2    2p = 6"},
        {{u"Cмешивающий элемент", std::nullopt}, u"Смешивающий элемент"}, // no value column
        {{u"Группа ", u""}, u"Группа"},                                   // no value
        {{u"a", u"b\tc"}, u"a: b c"},
        {{u"", u""}, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenSheetLine(c.line), c.spoken);
}

} // namespace
} // namespace ptable
