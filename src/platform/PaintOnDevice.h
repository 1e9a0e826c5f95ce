#pragma once

#include <functional>

class QPaintDevice;
class QPainter;

namespace ptable {

// Begins a painter on `device`, lets `draw` paint with it and ends it: false when the painter cannot
// begin or end, or `draw` says so. When memory runs out, std::bad_alloc from Qt's paint engines goes
// on to the caller and the process lives on: ending an engine (a PDF's or an SVG's writes out what
// it holds) takes the memory that ran out, and a painter destroyed while active ends its engine in
// its destructor, where a second throw would abort. So then the painter alone is let go unended;
// the device and its engine are freed as usual.
bool PaintOnDevice(QPaintDevice& device, const std::function<bool(QPainter&)>& draw);

} // namespace ptable
