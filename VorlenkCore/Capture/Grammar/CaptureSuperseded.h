#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"

#include <variant>

namespace vorlenk {

// A choice made earlier in the same line that a later "@" word of the same sort replaced.
struct CaptureSuperseded {
    std::variant<CaptureLocation, CaptureBox> value;

    static CaptureSuperseded location(CaptureLocation location) { return {std::move(location)}; }
    static CaptureSuperseded box(CaptureBox box) { return {box}; }

    bool operator==(const CaptureSuperseded&) const = default;
};

size_t qHash(const CaptureSuperseded& superseded, size_t seed = 0);

} // namespace vorlenk
