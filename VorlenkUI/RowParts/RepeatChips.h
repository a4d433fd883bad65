#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/RowParts/RepeatChipModel.h"

#include <QLocale>
#include <optional>

namespace vorlenk {

// What the list's row builder asks of the read model for repeat chips and projected rows.
struct RepeatChips {
    // None for a task that does not repeat; no summary for a running template itself (it has no
    // template of its own); else the summary of its running series.
    static std::optional<RepeatChipModel> model(const WorkspaceStore& store, const TaskItem& task,
                                                const Calendar& calendar, const QLocale& locale = QLocale());
    // The memoised summary of a template's rule, made with the store's today; none without a rule.
    static std::optional<QString> seriesSummary(const WorkspaceStore& store, const TaskItem& seriesTemplate,
                                                const Calendar& calendar, const QLocale& locale = QLocale());
};

} // namespace vorlenk
