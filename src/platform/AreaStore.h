#pragma once

#include "view/Canvas.h"

#include <QImage>

#include <cstddef>
#include <unordered_map>

class QPaintDevice;

namespace ptable {

// A finished area's pixels and the canvas state its drawing left behind.
struct KeptArea {
    QImage picture;
    Point penOffset; // the pen position relative to the area's top-left corner
    DrawingState state;
    // Where it was kept, in the canvas's pixels: at a fractional device pixel ratio an area falls on
    // the device pixels alike only where its place differs from this by whole device pixels.
    Point origin;
};

// The kept areas of the image canvases that draw at one resolution (glyphs differ between
// resolutions). Bounded in number and in bytes: when full it starts afresh, as a paint of the table
// keeps a few hundred.
class AreaStore {
public:
    const KeptArea* Find(const KeptAreas::Key& key) const;
    void Add(const KeptAreas::Key& key, KeptArea area);

private:
    struct KeyHash {
        std::size_t operator()(const KeptAreas::Key& key) const;
    };
    std::unordered_map<KeptAreas::Key, KeptArea, KeyHash> areas_;
    qsizetype bytes_ = 0;
};

// Copies the whole of `from` into `to` with its top-left corner at `at`, cut to `to`; both are of the
// same 32-bit format. The destination's rows are reached from one pointer, so that `to` is detached
// (if shared) once, not once a row.
void PasteArea(const QImage& from, QImage& to, QPoint at);

// The store for this device's resolution and the interface's language, shared by every canvas of
// the calling thread and kept until the thread ends.
AreaStore& SharedAreaStore(const QPaintDevice& device);

} // namespace ptable
