#include "platform/PaintOnDevice.h"

#include <QPainter>

#include <memory>
#include <new>

namespace ptable {

bool PaintOnDevice(QPaintDevice& device, const std::function<bool(QPainter&)>& draw) {
    auto painter = std::make_unique<QPainter>();
    try {
        if (!painter->begin(&device))
            return false;
        const bool drawn = draw(*painter);
        return painter->end() && drawn;
    } catch (const std::bad_alloc&) {
        // Never ended, never destroyed: its few bytes are the price of an engine that cannot end.
        static_cast<void>(painter.release());
        throw;
    }
}

} // namespace ptable
