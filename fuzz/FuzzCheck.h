#pragma once

#include <bit>
#include <cstdint>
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

// The same double, the sign of a zero included.
inline bool Identical(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace ptable::fuzz
