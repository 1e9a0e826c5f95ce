#include "platform/AreaStore.h"

#include <QPaintDevice>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ptable {

namespace {

// About 6.5 kB a cell, so at most some 13 MB. A cell of the shown window has one of ten fills or
// none, so all the properties keep at most 118 * 11 cells (and a few first cells outlined in
// black): switching among them never starts afresh.
constexpr std::size_t MaxAreas = 2048;

struct Resolution {
    int dpiX = 0;
    int dpiY = 0;
    qreal pixelRatio = 1.0;
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

Resolution ResolutionOf(const QPaintDevice& device) {
    return {device.logicalDpiX(), device.logicalDpiY(), device.devicePixelRatioF()};
}

} // namespace

std::size_t AreaStore::KeyHash::operator()(const KeptAreas::Key& key) const {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a over the words
    for (const std::uint32_t word : key)
        hash = (hash ^ word) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

const KeptArea* AreaStore::Find(const KeptAreas::Key& key) const {
    const auto found = areas_.find(key);
    return found == areas_.end() ? nullptr : &found->second;
}

void AreaStore::Add(const KeptAreas::Key& key, KeptArea area) {
    if (areas_.size() >= MaxAreas)
        areas_.clear();
    areas_.insert_or_assign(key, std::move(area));
}

AreaStore& SharedAreaStore(const QPaintDevice& device) {
    thread_local std::vector<std::pair<Resolution, std::unique_ptr<AreaStore>>> stores;
    const Resolution resolution = ResolutionOf(device);
    for (const auto& [kept, store] : stores)
        if (kept == resolution)
            return *store;
    return *stores.emplace_back(resolution, std::make_unique<AreaStore>()).second;
}

} // namespace ptable
