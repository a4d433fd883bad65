/*
 * Lists the Logbook's date filters as sidebar lines with their counts, and sets the store's filter
 * when one is chosen or stepped to. choose() and move() do not touch the lines: the store's filter
 * signal runs refresh(), which rebuilds them with the new selection.
 */
#include "VorlenkUI/LogbookReview/LogbookSidebarModel.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/LogbookReview/LogbookTexts.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

namespace vorlenk {

LogbookSidebarModel::LogbookSidebarModel(LogbookStore& logbook, QObject* parent)
    : QObject(parent), logbook_(logbook),
      follower_(logbook_.navigationSelection(), AppView::logbook, [this] { refresh(); }) {
    focus_ = ColumnFocus::sidebarOf(logbook_.navigationSelection(), logbook_.editorNavigation(),
                                    AppView::logbook, this);
    // Workspace changes go to follower_, which was given refresh() as its callback, rather than
    // straight to refresh().
    connect(&logbook_, &LogbookStore::workspaceChanged, &follower_, &ShownViewFollower::changed);
    connect(&logbook_.navigationFolds().foldChanges(), &FoldChanges::logbookDateFilterChanged, this,
            &LogbookSidebarModel::refresh);
    // Density affects rowHeight() but no line, so the lines are not rebuilt.
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &LogbookSidebarModel::changed);
    refresh();
}

QString LogbookSidebarModel::accessibleName() const {
    return AppViewLabels::title(AppView::logbook);
}

double LogbookSidebarModel::rowHeight() const {
    return currentRowDensity() == RowDensity::compact ? 24 : 26;
}

void LogbookSidebarModel::choose(const QString& lineId) {
    // Line ids are the filters' raw values, as refresh() writes them; any other id is ignored.
    if (const std::optional<LogbookDateFilter> filter = logbookDateFilterFromRaw(lineId))
        logbook_.setFilter(*filter);
}

void LogbookSidebarModel::move(int direction) {
    const auto at = std::find(allLogbookDateFilters.begin(), allLogbookDateFilters.end(), logbook_.filter());
    // Only the sign of direction counts, so 3 moves one step, like 1. The ends do not wrap: -1 on
    // the first filter gives index -1 and changes nothing.
    const qsizetype index = at - allLogbookDateFilters.begin() + (direction < 0 ? -1 : direction > 0 ? 1 : 0);
    if (index >= 0 && index < qsizetype(allLogbookDateFilters.size()))
        logbook_.setFilter(allLogbookDateFilters[size_t(index)]);
}

void LogbookSidebarModel::refresh() {
    const std::map<LogbookDateFilter, qint64>& counts = logbook_.counts();
    std::vector<KeyedRows::Line> lines;
    for (const LogbookDateFilter filter : allLogbookDateFilters) {
        const auto found = counts.find(filter);
        // A filter missing from the counts reads as 0, and its spoken name is then the title
        // alone.
        const qint64 count = found == counts.end() ? 0 : found->second;
        const SidebarCountPill pill = SidebarCountPill::make(count, 0);
        const QString title = LogbookTexts::title(filter);
        lines.push_back({toRaw(filter),
                         {{QStringLiteral("title"), title},
                          {QStringLiteral("glyph"), QStringLiteral("symbol:") + LogbookTexts::symbol(filter)},
                          {QStringLiteral("pill"), pill.segmentList()},
                          {QStringLiteral("accessibleName"),
                           count < 1 ? title : title + QStringLiteral(", ") + QString::number(count)},
                          {QStringLiteral("identifier"), QStringLiteral("logbook-filter-") + toRaw(filter)},
                          {QStringLiteral("selected"), filter == logbook_.filter()}}});
    }
    rows_.apply(std::move(lines));
}

} // namespace vorlenk

#include "moc_LogbookSidebarModel.cpp"
