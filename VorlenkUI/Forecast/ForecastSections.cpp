/*
 * Turns the forecast store's sections into list sections and back into plain tasks. sections()
 * converts each one through listSection(), then lets the list model place the projected
 * occurrences into the finished vector. Both reads go through the store's memos with the same
 * filters, so a repeated call with unchanged inputs recomputes neither and pays only for the
 * conversion and the placing. The result is a fresh vector that the caller owns.
 */
#include "VorlenkUI/Forecast/ForecastSections.h"

#include "Platform/Log/IntervalRecorder.h"

namespace vorlenk {

std::vector<ListModel::Section> ForecastSections::sections(ForecastStore& forecast,
                                                           const WorkspaceStore& workspace,
                                                           const ListFilters& filters) {
    const SignpostInterval signpost(QStringLiteral("forecast.sections"));
    std::vector<ListModel::Section> result;
    for (const ForecastSection& section : forecast.sections(workspace, filters))
        result.push_back(listSection(section));
    const std::vector<SeriesGhost>& ghosts = forecast.sectionGhosts(workspace, filters);
    // Runs after the loop because the insertion works on the converted sections in place; with no
    // occurrences they stay as converted.
    if (!ghosts.empty())
        ListModel::insertForecastGhosts(ghosts, result, forecast.placement(), workspace.today(),
                                        workspace.bucketCalendar());
    return result;
}

ListModel::Section ForecastSections::listSection(const ForecastSection& section) {
    if (const auto* overdue = std::get_if<ForecastSection::Overdue>(&section.value)) {
        ListModel::Section result{QStringLiteral("overdue"), ListModel::SectionKind::overdue(),
                                  ContainerKey::uncategorized()};
        for (const TaskRows::Row& row : overdue->tasks.rows())
            result.rows.push_back(ListRow::task(SharedTask(row)));
        result.showsRowContext = true;
        return result;
    }
    // Overdue was ruled out above, so the value must hold a dated group: std::get throws on any
    // other alternative.
    const DateGroup& group = std::get<ForecastSection::Dated>(section.value).group;
    ListModel::Section result{group.bucket.id(), ListModel::SectionKind::dateGroup(group.bucket),
                              ContainerKey::uncategorized()};
    for (const TaskRows::Row& row : group.tasks.rows())
        result.rows.push_back(ListRow::task(SharedTask(row)));
    for (const Project& project : group.projects)
        result.rows.push_back(ListRow::project(project));
    result.showsRowContext = true;
    return result;
}

std::vector<TaskItem> ForecastSections::tasks(const std::vector<ListModel::Section>& sections) {
    std::vector<TaskItem> result;
    for (const ListModel::Section& section : sections)
        for (TaskItem& task : section.tasks())
            result.push_back(std::move(task));
    return result;
}

} // namespace vorlenk
