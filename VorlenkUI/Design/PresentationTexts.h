#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

namespace vorlenk {

// The texts many rows share: titles of untitled tasks and projects, the area › project line under a
// task, the logbook's completion time and the trash's retention note and row subtitle.
struct PresentationTexts {
    using ProjectLookup = std::function<const Project*(const ID<Project>&)>;
    using AreaLookup = std::function<const Area*(const ID<Area>&)>;

    // The title, or "New Task" when it is empty (blanks count as a title).
    static QString displayTitle(const TaskItem& task);
    // The name, or "New Project" when it is empty.
    static QString displayTitle(const Project& project);

    // "Area › Project" under a task on `page`: none on a project page; the area left out on its own
    // area's page; empty and missing parts dropped. The area is the project's when the task has one,
    // else the task's own.
    static std::optional<QString> contextLine(const TaskItem& task, const ProjectLookup& projects,
                                              const AreaLookup& areas,
                                              const std::optional<SidebarItem>& page);

    // The completion's time (short format) when it lies on the day of `now` in `zone`, else its date
    // (abbreviated format).
    static QString completedAtText(const QDateTime& completedAt, const QTimeZone& zone, const QDateTime& now,
                                   const QLocale& locale = QLocale());
    // "completed <time or date>".
    static QString completedLine(const QDateTime& completedAt, const QTimeZone& zone, const QDateTime& now,
                                 const QLocale& locale = QLocale());

    // "… stay here for 1 day." for exactly 1, else "… for <n> days.".
    static QString retentionText(qint64 days);
    // "Trashed <how long ago> · purges in <n> days", from the trash date and the days left before the
    // purge (as the trash rule counts them); parts that are missing are left out.
    static QString trashRowSubtitle(const std::optional<QDateTime>& trashedAt, std::optional<qint64> daysLeft,
                                    const QDateTime& now, const QLocale& locale = QLocale());
};

} // namespace vorlenk
