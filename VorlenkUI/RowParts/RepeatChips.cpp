/*
 * Answers whether a task gets a repeat chip and with what summary, asking the store first and the
 * memo for the wording.
 */
#include "VorlenkUI/RowParts/RepeatChips.h"

#include "VorlenkUI/RowParts/SeriesSummaryMemo.h"

namespace vorlenk {

std::optional<RepeatChipModel> RepeatChips::model(const WorkspaceStore& store, const TaskItem& task,
                                                  const Calendar& calendar, const QLocale& locale) {
    if (!store.repeats(task))
        return std::nullopt;
    const std::optional<TaskItem> seriesTemplate = store.activeSeriesTemplate(task);
    // A repeating task without an active template keeps its chip, only without a summary.
    if (!seriesTemplate)
        return RepeatChipModel{};
    // The summary can be none here too, which leaves a bare chip.
    return RepeatChipModel{seriesSummary(store, *seriesTemplate, calendar, locale)};
}

std::optional<QString> RepeatChips::seriesSummary(const WorkspaceStore& store, const TaskItem& seriesTemplate,
                                                  const Calendar& calendar, const QLocale& locale) {
    return SeriesSummaryMemo::summary(seriesTemplate, store.today(), calendar, locale);
}

} // namespace vorlenk
