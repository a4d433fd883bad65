#pragma once

#include "Platform/Util/SharedOptional.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>

namespace vorlenk {

// What a widget draws at one moment: the snapshot the application wrote (none before its first write or
// when the file cannot be read), and the tasks checked off in a widget that the snapshot may still show
// open, which the widgets draw as done.
struct SnapshotEntry {
    // The moment the entry stands for; the widgets treat it as now.
    QDateTime date;
    // Shared by every entry of a timeline, so a snapshot is held once however many entries it has.
    SharedOptional<WidgetSnapshot> snapshot;
    QSet<QString> doneIds;

    // The snapshot's environment unless it is exactly "prod"; none without a snapshot.
    std::optional<QString> environmentLabel() const;

    bool operator==(const SnapshotEntry&) const = default;
};

} // namespace vorlenk
