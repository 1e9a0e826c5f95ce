#include "text/Language.h"

#include <atomic>

namespace ptable {

namespace {

// A save's thread reads it while the window's thread may be idle in the menu.
std::atomic<Language> current{DefaultLanguage};

} // namespace

Language InterfaceLanguage() {
    return current.load(std::memory_order_relaxed);
}

void SetInterfaceLanguage(Language language) {
    current.store(language, std::memory_order_relaxed);
}

} // namespace ptable
