#pragma once

#include <cstdio>
#include <cstdlib>

namespace ptable::fuzz {

// A broken property aborts: libFuzzer then saves the input, and the corpus replay test fails.
inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken property: %s\n", property);
    std::abort();
}

} // namespace ptable::fuzz
