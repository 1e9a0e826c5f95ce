#include "platform/AreaStore.h"

#include "text/Language.h"

#include <QPaintDevice>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace ptable {

namespace {

// A cell of the shown window has one of ten fills or none, so all the properties keep at most
// 118 * 11 cells (and a few first cells outlined in black) and twenty legends: switching among them
// never starts afresh. A cell is about 6.5 kB at one device pixel per pixel and four times that at
// two, so all of them take some 9 MB at 1x and 35 MB at 2x.
constexpr std::size_t MaxAreas = 2048;
constexpr qsizetype MaxBytes = qsizetype{48} << 20;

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
    if (const auto found = areas_.find(key); found != areas_.end()) {
        bytes_ -= found->second.picture.sizeInBytes();
        areas_.erase(found);
    }
    const qsizetype bytes = area.picture.sizeInBytes();
    if (areas_.size() >= MaxAreas || bytes_ + bytes > MaxBytes) {
        areas_.clear();
        bytes_ = 0;
    }
    areas_.emplace(key, std::move(area));
    bytes_ += bytes;
}

void PasteArea(const QImage& from, QImage& to, QPoint at) {
    const QRect into = QRect(at, from.size()) & to.rect();
    if (into.isEmpty())
        return;
    constexpr qsizetype PixelBytes = sizeof(QRgb);
    const qsizetype rowBytes = qsizetype{into.width()} * PixelBytes;
    const qsizetype fromStride = from.bytesPerLine();
    const qsizetype toStride = to.bytesPerLine();
    const QPoint source = into.topLeft() - at;
    const uchar* fromRow = from.constBits() + source.y() * fromStride + source.x() * PixelBytes;
    uchar* toRow = to.bits() + into.top() * toStride + into.left() * PixelBytes;
    for (int row = 0; row < into.height(); ++row, fromRow += fromStride, toRow += toStride)
        std::memcpy(toRow, fromRow, static_cast<std::size_t>(rowBytes));
}

// One store for each language too: a kept legend holds its captions' words, which a key of its look
// does not tell apart.
AreaStore& SharedAreaStore(const QPaintDevice& device) {
    using Place = std::pair<Resolution, Language>;
    thread_local std::vector<std::pair<Place, std::unique_ptr<AreaStore>>> stores;
    const Place place = {ResolutionOf(device), InterfaceLanguage()};
    for (const auto& [kept, store] : stores)
        if (kept == place)
            return *store;
    return *stores.emplace_back(place, std::make_unique<AreaStore>()).second;
}

} // namespace ptable
