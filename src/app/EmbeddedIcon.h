#pragma once

#include <cstddef>

namespace ptable::embedded {

// One size of the program's icon: size × size pixels as RGBA bytes, row after row, written into
// the program at build time from the PNG pictures rendered of the icon's drawing.
struct IconPicture {
    int size;
    const unsigned char* rgba;
};

extern const IconPicture ProgramIconPictures[];
extern const std::size_t ProgramIconPictureCount;

} // namespace ptable::embedded
