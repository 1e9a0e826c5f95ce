#pragma once

namespace ptable {

// A picture's size in its own pixels, as a painter draws it at scale 1.
struct PictureSize {
    int width = 0;
    int height = 0;
};

} // namespace ptable
