#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"

#include <QString>

namespace vorlenk {

// A named container an "@" word can select. In a list of targets the first of two equal names wins.
struct CaptureTarget {
    QString name;
    CaptureLocation location;

    // A project files into itself and into the area it belongs to now.
    static CaptureTarget fromProject(const Project& project);
    static CaptureTarget fromArea(const Area& area);

    bool operator==(const CaptureTarget&) const = default;
};

size_t qHash(const CaptureTarget& target, size_t seed = 0);

} // namespace vorlenk
