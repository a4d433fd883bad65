#pragma once

#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include <QList>
#include <QtQmlIntegration>

namespace vorlenk {

// A count pill's segments as the Lists sidebar hands them from its model's row to the row's pill: a value
// the compiled bindings copy, where a list of maps would be made a script array of objects for each
// change of a count and read back by the interpreter.
class CountPillSegments {
    Q_GADGET
    QML_VALUE_TYPE(countPillSegments)
    Q_PROPERTY(bool isEmpty READ isEmpty FINAL)

public:
    QList<SidebarCountPillPicture::Segment> segments;

    bool isEmpty() const { return segments.isEmpty(); }
    bool operator==(const CountPillSegments&) const = default;
};

} // namespace vorlenk
