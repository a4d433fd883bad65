#pragma once

#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QLocale>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

class WorkspaceStore;

// What the header of one list section shows, by the section's kind: a project group's progress ring,
// name, open-task badge and collapse chevron; an area group's name; a status group's list glyph and
// title ("Upcoming", "Someday"; none above the active tasks); the plain title of a date, "Due" or
// "Overdue" section; the logged tasks' show or hide toggle; nothing for flat and loose-tag sections.
// Sizes follow the row density. A value rebuilt with every list build; it holds no state.
struct GroupHeader {
    enum class Kind { none, project, area, status, title, logged };

    Kind kind = Kind::none;
    // "section-header-" and the section's id; empty for the logged toggle and for nothing.
    QString identifier;
    QString title;
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};
    // Project groups.
    double ringCompletion = 0;
    bool projectCompleted = false;
    std::optional<qint64> badgeCount{};
    QString badgeText;
    QString badgeLabel;
    bool collapsed = false;
    double chevronRotation = 0;
    QString chevronLabel;
    double ringSize = 0;
    double nameSize = 0;
    double badgeSize = 0;
    // Project and area groups: room above and below the header's content.
    double topPadding = 0;
    double bottomPadding = 0;
    // Status groups: the list's glyph by name.
    QString glyph;
    // The logged section: how many logged tasks, and whether they are shown.
    qint64 loggedCount = 0;
    bool loggedShown = false;

    // `isLeading`: the first section the page shows (an area header then sits closer to the top).
    static GroupHeader make(const ListModel::Section& section, bool isLeading, const WorkspaceStore& store,
                            RowDensity density, const QLocale& locale = QLocale());
    // "Today" and "Tomorrow" by the store's current day, else the store's label; "Next Week", "Rest of
    // Month", "Later"; a month always by the store's label.
    static QString dateTitle(const DateBucket& bucket, const WorkspaceStore& store);
    // The section's matching count when it has one (even 0), else the project's open tasks; no badge
    // below 1.
    static std::optional<qint64> badge(const std::optional<qint64>& matchingCount, qint64 openTasks);
    static QString kindName(Kind kind);

    QVariantMap toVariant() const;

    bool operator==(const GroupHeader&) const = default;
};

} // namespace vorlenk
