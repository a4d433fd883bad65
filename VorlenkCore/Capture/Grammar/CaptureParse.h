#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Grammar/CaptureClaim.h"
#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"
#include "VorlenkCore/Capture/Grammar/CaptureSuperseded.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlenk {

// What one capture line says: the remaining title and everything the grammar took out of it. A
// default-made parse is the empty one (empty title, nothing else).
struct CaptureParse {
    QString title;
    // Without "#", unique ignoring case, in order of first appearance.
    QStringList tags;
    // The parenthesised groups joined by a blank line.
    std::optional<QString> notes;
    std::optional<CaptureLocation> location;
    std::optional<CaptureBox> box;
    // Choices a later "@" word overrode, in the order they were overridden.
    std::vector<CaptureSuperseded> superseded;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;
    // Grouped by rule (notes, tags, targets, dates), each rule's claims in line order.
    std::vector<CaptureClaim> claims;

    bool operator==(const CaptureParse&) const = default;
};

size_t qHash(const CaptureParse& parse, size_t seed = 0);

} // namespace vorlenk
