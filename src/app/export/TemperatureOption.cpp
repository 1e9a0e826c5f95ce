#include "app/export/TemperatureOption.h"

#include "properties/DisplayState.h"

namespace ptable::exporttool {

CommandOption TemperatureOption() {
    return {.name = QStringLiteral("temperature"),
            .value = QStringLiteral("T"),
            .help = QStringLiteral("The temperature in °C for the physical state, {range} {default}."),
            .defaultValue = QString::number(TemperatureRange.initial),
            .range = WholeNumberRange{TemperatureRange.minimum, TemperatureRange.maximum}};
}

} // namespace ptable::exporttool
