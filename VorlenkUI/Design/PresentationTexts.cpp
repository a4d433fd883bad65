/*
 * Builds row texts from what the caller passes in, including the current time, zone and locale,
 * while the wording comes from uiText by key. Values are put into a sentence by replacing its
 * placeholder, so a reworded sentence may move the placeholder but must keep it. Optional pieces
 * are gathered in a list and joined at the end, so no separator stands beside a missing part.
 */
#include "VorlenkUI/Design/PresentationTexts.h"

#include "Platform/Text/RelativeTimeText.h"
#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Model/UiText.h"

#include <QStringList>

namespace vorlenk {

QString PresentationTexts::displayTitle(const TaskItem& task) {
    // No more of a title is shown than any title holds, however long another computer stored it.
    return task.title.isEmpty() ? uiText("row.untitled", "New Task") : TaskTextBounds::title(task.title);
}

QString PresentationTexts::displayTitle(const Project& project) {
    return project.name.isEmpty() ? uiText("project.untitled", "New Project") : project.name;
}

std::optional<QString> PresentationTexts::contextLine(const TaskItem& task, const ProjectLookup& projects,
                                                      const AreaLookup& areas,
                                                      const std::optional<SidebarItem>& page) {
    // The pointer from get() is null when the page is another kind of item, so this tests the
    // page's kind, and it returns before either lookup runs.
    if (page && page->get<ID<Project>>())
        return std::nullopt;
    // A lookup may answer null; the task is then treated as having no project and its own area is
    // tried.
    const Project* project = task.projectId ? projects(*task.projectId) : nullptr;
    // A project without an area also falls back to the task's own area. A project area that the
    // lookup does not find has no such fallback, and the line then shows the project alone.
    const Area* area = nullptr;
    if (project && project->areaId)
        area = areas(*project->areaId);
    else if (task.areaId)
        area = areas(*task.areaId);
    const ID<Area>* pageArea = page ? page->get<ID<Area>>() : nullptr;
    QStringList parts;
    // Areas are compared by id, so another area with the same name as the page's is still shown.
    if (area && !(pageArea && *pageArea == area->id) && !area->name.isEmpty())
        parts << area->name;
    if (project)
        parts << displayTitle(*project);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u203A "));
}

QString PresentationTexts::completedAtText(const QDateTime& completedAt, const QTimeZone& zone,
                                           const QDateTime& now, const QLocale& locale) {
    // Both instants are moved into the zone before their dates are compared. At UTC+2, 23:30 UTC
    // on the 4th and 01:00 UTC on the 5th are 01:30 and 03:00 on the 5th: the same day, though the
    // UTC dates differ.
    const bool sameDay = completedAt.toTimeZone(zone).date() == now.toTimeZone(zone).date();
    // The region's short time ("3:07 PM") or abbreviated date ("Dec 16, 2026").
    const Calendar calendar = Calendar::gregorian(zone);
    return sameDay ? DateTexts::time(completedAt, calendar, locale)
                   : DateTexts::instant(completedAt, u"yMMMd", calendar, locale);
}

QString PresentationTexts::completedLine(const QDateTime& completedAt, const QTimeZone& zone,
                                         const QDateTime& now, const QLocale& locale) {
    QString text = uiText("logbook.completedAt", "completed %@");
    return text.replace(QLatin1String("%@"), completedAtText(completedAt, zone, now, locale));
}

QString PresentationTexts::retentionText(qint64 days) {
    if (days == 1)
        return uiText("trash.retentionOne", "Deleted tasks and projects stay here for 1 day.");
    QString text = uiText("trash.retention", "Deleted tasks and projects stay here for %lld days.");
    // The number is written in plain digits without the locale's grouping, so 1000 reads "1000".
    return text.replace(QLatin1String("%lld"), QString::number(days));
}

QString PresentationTexts::trashRowSubtitle(const std::optional<QDateTime>& trashedAt,
                                            std::optional<qint64> daysLeft, const QDateTime& now,
                                            const QLocale& locale) {
    QStringList parts;
    if (trashedAt) {
        QString text = uiText("trash.trashedAgo", "Trashed %@");
        parts << text.replace(QLatin1String("%@"), RelativeTimeText::named(*trashedAt, now, locale));
    }
    if (daysLeft) {
        // Zero and one have wording of their own; any other count goes into the last sentence as
        // it is, so -2 would read "purges in -2 days". The count has to arrive already limited to
        // zero or more.
        if (*daysLeft == 0) {
            parts << uiText("trash.purgesToday", "purges today");
        } else if (*daysLeft == 1) {
            parts << uiText("trash.purgesInOne", "purges in 1 day");
        } else {
            QString text = uiText("trash.purgesIn", "purges in %lld days");
            parts << text.replace(QLatin1String("%lld"), QString::number(*daysLeft));
        }
    }
    // With both parts missing this is an empty string.
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace vorlenk
