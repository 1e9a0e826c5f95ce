#include "data/CsvText.h"
#include "data/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ptable {
namespace {

// Two rows that hold every kind of field and every character a writer must take care of.
DataRows Fixture() {
    return {{u"name", u"value (°C)", u"note"},
            {{std::u16string(u"Жансен,Локьер"), -259.0, DataCell{}},
             {std::u16string(u"say \"hi\"\r\nthen\\go"), 2e-10, std::u16string(u"\x01\t\x7f\x9f\u2028x")}}};
}

TEST(CsvText, QuotesOnlyWhatNeedsItAndEndsEveryRecordWithCrLf) {
    EXPECT_EQ(CsvText(Fixture()), u"name,value (°C),note\r\n"
                                  u"\"Жансен,Локьер\",-259,\r\n"
                                  u"\"say \"\"hi\"\"\r\nthen\\go\",2e-10,\x01\t\x7f\x9f\u2028x\r\n");
}

TEST(CsvText, AnEmptyTableIsItsHeader) {
    EXPECT_EQ(CsvText({{u"a", u"b"}, {}}), u"a,b\r\n");
}

TEST(JsonText, EscapesControlCharactersAndWritesUnknownAsNull) {
    EXPECT_EQ(JsonText(Fixture()), u"[\n"
                                   u"{\"name\": \"Жансен,Локьер\", \"value (°C)\": -259, \"note\": null},\n"
                                   u"{\"name\": \"say \\\"hi\\\"\\r\\nthen\\\\go\", \"value (°C)\": 2e-10, "
                                   u"\"note\": \"\\u0001\\t\\u007f\\u009f\u2028x\"}\n"
                                   u"]\n");
}

TEST(JsonText, AnEmptyTableIsAnEmptyArray) {
    EXPECT_EQ(JsonText({{u"a"}, {}}), u"[\n]\n");
}

} // namespace
} // namespace ptable
