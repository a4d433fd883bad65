#include "VorlenkUI/Model/Glyph.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const Glyph& glyph, size_t seed) {
    if (const auto* system = std::get_if<Glyph::System>(&glyph.value))
        return qHashMulti(seed, 0, system->name);
    return qHashMulti(seed, 1, int(std::get<LucideIcon>(glyph.value)));
}

} // namespace vorlenk
