#include "properties/History.h"

namespace ptable {

bool PassesHistoryTest(const DisplayState& state, const ElementFacts& element) {
    return !state.historyMode || state.historyYear >= element.discovery.value.value_or(UnknownDiscoveryYear);
}

} // namespace ptable
