#include "VorlenkUI/Model/SidebarItem.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const SidebarItem& item, size_t seed) {
    return std::visit([&](const auto& payload) { return qHashMulti(seed, item.value.index(), payload); },
                      item.value);
}

} // namespace vorlenk
