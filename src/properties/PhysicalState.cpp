#include "properties/PhysicalState.h"

namespace ptable {

PhysicalStateClass StateAt(const PhaseTemperatures& points, double temperature) {
    if (!points.boiling)
        return PhysicalStateClass::Unknown;
    if (temperature >= *points.boiling)
        return PhysicalStateClass::Gas;
    if (temperature < points.melting.value_or(0.0))
        return PhysicalStateClass::Solid;
    return PhysicalStateClass::Liquid;
}

} // namespace ptable
