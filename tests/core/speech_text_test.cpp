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

TEST(SpokenSheetLine, ReadsTheTabAsLabelAndValue) {
    const SpeechCase cases[] = {
        {u"Oтносительная атомная масса\t55.845", u"Относительная атомная масса: 55.845"},
        {u"Плотность\t7.874 г/см³", u"Плотность: 7.874 г/см³"},
        {u"\tИзотоп 54 : 5.845 %", u"Изотоп 54 : 5.845 %"}, // no label
        {u"\t2s = 2    2p = 6", u"2s = 2    2p = 6"},
        {u"Cмешивающий элемент", u"Смешивающий элемент"}, // no TAB
        {u"Группа \t", u"Группа"},                        // no value
        {u"a\tb\tc", u"a: b c"},
        {u"\t", u""},
    };
    for (const SpeechCase& c : cases)
        EXPECT_EQ(SpokenSheetLine(c.text), c.spoken);
}

} // namespace
} // namespace ptable
