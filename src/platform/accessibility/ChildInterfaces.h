#pragma once

#include <QAccessible>

#include <utility>
#include <vector>

namespace ptable {

// The interfaces an accessible interface makes for its parts (cells, texts, headers), one per
// key, each registered with Qt's cache as it is first asked for and deleted with its owner or when
// dropped: Qt's cache deletes by itself only the interfaces of objects, and parts have none. The
// one way the layer owns such interfaces. A key is compared with `==`; the parts are few, so they
// are looked up in order.
template <typename Key> class ChildInterfaces {
public:
    ChildInterfaces() = default;
    ChildInterfaces(const ChildInterfaces&) = delete;
    ChildInterfaces& operator=(const ChildInterfaces&) = delete;
    ~ChildInterfaces() {
        for (const auto& [key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The interface of `key`, null where none was made.
    template <typename Lookup> QAccessibleInterface* Find(const Lookup& key) const {
        for (const auto& [own, id] : ids_)
            if (own == key)
                return QAccessible::accessibleInterface(id);
        return nullptr;
    }
    // The interface of `key`, made by `make` (which gives a new interface) when first asked for.
    template <typename Make> QAccessibleInterface* Get(const Key& key, Make make) {
        if (QAccessibleInterface* made = Find(key))
            return made;
        QAccessibleInterface* part = make();
        ids_.emplace_back(key, QAccessible::registerAccessibleInterface(part));
        return part;
    }
    // Deletes the interfaces whose key `stale` says is gone.
    template <typename Stale> void Drop(Stale stale) {
        std::erase_if(ids_, [&](const std::pair<Key, QAccessible::Id>& entry) {
            if (!stale(entry.first))
                return false;
            QAccessible::deleteAccessibleInterface(entry.second);
            return true;
        });
    }

private:
    std::vector<std::pair<Key, QAccessible::Id>> ids_;
};

} // namespace ptable
