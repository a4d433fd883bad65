#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/RowParts/Badges/AttachmentBadge.h"
#include "VorlenkUI/RowParts/Badges/DateBadge.h"
#include "VorlenkUI/RowParts/Badges/TaskBadge.h"
#include "VorlenkUI/RowParts/RepeatChipModel.h"
#include "VorlenkUI/RowParts/RowReveal.h"

#include <QLocale>
#include <QPalette>
#include <QVariantList>
#include <optional>
#include <vector>

namespace vorlenk {

// The indicators a task row shows by its caption, in this order: start date, due date, repeat chip,
// notes, attachments, each only when it applies. Pure presentation: it reads no store and keeps no
// state; the notes and attachment badges call the toggles their host handed in.
struct TaskBadges {
    TaskItem task;
    Calendar calendar;
    DayDate today;
    bool showsDefer = true;
    bool showsNotes = true;
    std::optional<RepeatChipModel> repeatChip;
    std::optional<AttachmentBadge> attachments;
    std::optional<RowReveal> notesReveal;

    std::vector<TaskBadge> badges(const QLocale& locale = QLocale()) const;
    // The badges as the view's model (TaskBadge::toVariant each, with "color" resolved in the palette).
    QVariantList entries(const QPalette& palette, const QLocale& locale = QLocale()) const;

    // The start-date badge alone, as the view's model: what a title line shows before the title.
    static QVariantList deferEntries(const DayDate& start, const Calendar& calendar, const DayDate& today,
                                     const QPalette& palette, const QLocale& locale = QLocale());

    // "Today", "Tomorrow", "Yesterday", the weekday two to six days ahead, else the day with the short
    // month (and the year when it is not today's).
    static QString dayText(const DayDate& day, const DayDate& today, const Calendar& calendar,
                           const QLocale& locale = QLocale());
    // Red only while the task is open and the due day lies before today.
    static DateBadge dueBadge(const TaskItem& task, const Calendar& calendar, const DayDate& today,
                              const QLocale& locale = QLocale());
    // Green, whether the start lies before, on or after today.
    static DateBadge deferBadge(const DayDate& start, const Calendar& calendar, const DayDate& today,
                                const QLocale& locale = QLocale());
};

} // namespace vorlenk
