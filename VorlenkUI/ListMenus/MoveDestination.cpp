#include "VorlenkUI/ListMenus/MoveDestination.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const MoveDestination::Kind& kind, size_t seed) {
    const size_t index = kind.value.index();
    return std::visit(
        [&](const auto& payload) -> size_t {
            using Payload = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<Payload, GtdList>)
                return qHashMulti(seed, index, int(payload));
            else
                return qHashMulti(seed, index, payload.rawValue);
        },
        kind.value);
}

} // namespace vorlenk
