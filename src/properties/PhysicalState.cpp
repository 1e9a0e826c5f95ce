#include "properties/PhysicalState.h"

#include "data/TextHelpers.h"

namespace ptable {

StateReading ReadStateLine(std::u16string_view line) {
    const int slash = PosOf(u"/", line);
    const DecimalParse melting = ParseDecimal(SubText(line, 1, slash - 1));
    const DecimalParse boiling = ParseDecimal(SubText(line, slash + 1, 255));
    return {melting.value, boiling.value, boiling.errorPosition != 0 ? u'-' : u'#'};
}

PhysicalStateClass StateAt(const StateReading& reading, double temperature) {
    if (reading.stateMarker == u'-')
        return PhysicalStateClass::Unknown;
    if (temperature >= reading.boilingPoint)
        return PhysicalStateClass::Gas;
    if (temperature < reading.meltingPoint)
        return PhysicalStateClass::Solid;
    return PhysicalStateClass::Liquid;
}

} // namespace ptable
