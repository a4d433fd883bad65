#include "VorlenkCore/Capture/Grammar/CaptureSuperseded.h"

namespace vorlenk {

size_t qHash(const CaptureSuperseded& superseded, size_t seed) {
    if (const auto* location = std::get_if<CaptureLocation>(&superseded.value)) {
        return qHashMulti(seed, 0, *location);
    }
    return qHashMulti(seed, 1, static_cast<int>(std::get<CaptureBox>(superseded.value)));
}

} // namespace vorlenk
