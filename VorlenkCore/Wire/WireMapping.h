#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Wire/Records/AreaWire.h"
#include "VorlenkCore/Wire/Records/AreaWritePayload.h"
#include "VorlenkCore/Wire/Records/CollectionWire.h"
#include "VorlenkCore/Wire/Records/CollectionWritePayload.h"
#include "VorlenkCore/Wire/Records/PlanWire.h"
#include "VorlenkCore/Wire/Records/PlanWritePayload.h"
#include "VorlenkCore/Wire/Records/ProjectWire.h"
#include "VorlenkCore/Wire/Records/ProjectWritePayload.h"
#include "VorlenkCore/Wire/Records/ReminderWire.h"
#include "VorlenkCore/Wire/Records/ReminderWritePayload.h"
#include "VorlenkCore/Wire/Records/TagWire.h"
#include "VorlenkCore/Wire/Records/TagWritePayload.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/Records/TaskWritePayload.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// Pure conversions between the server's wires and the local records: no database, clock or settings,
// and nothing here fails.
//
// Wire to record: each member follows its own rule for an absent wire member. Flags, names and other
// "sticky" members fall back to the existing record, then to a default; notes, days, ranks, container
// ids and completion times are the wire's alone, so the server's absence clears them. Stamps fall back
// to the existing record, then to fallbackDate. The caller passes the existing record with the wire's
// id, and sets the sync columns.
//
// Record to payload: the write body the push sends for a record.
struct WireMapping {
    // The first ten characters as "yyyy-mm-dd"; anything after them (a time part) is not read. Shorter
    // text, or ten characters that are no day, give none.
    static std::optional<DayDate> day(const std::optional<QString>& text);
    // "%04d-%02d-%02d".
    static std::optional<QString> wireDay(const std::optional<DayDate>& day);

    // A local repeat rule with edits the server has not acknowledged, or whose creation is pending,
    // survives; otherwise the wire's rule wins, keeping the local materialisation mark.
    static TaskItem task(const TaskWire& wire, const std::optional<TaskItem>& existing,
                         const QDateTime& fallbackDate);
    static Project project(const ProjectWire& wire, const std::optional<Project>& existing,
                           const QDateTime& fallbackDate);
    static Area area(const AreaWire& wire, const std::optional<Area>& existing,
                     const QDateTime& fallbackDate);
    static Tag tag(const TagWire& wire, const std::optional<Tag>& existing, const QDateTime& fallbackDate);
    static TaskCollection collection(const CollectionWire& wire,
                                     const std::optional<TaskCollection>& existing,
                                     const QDateTime& fallbackDate);
    // Does not look at deletedAt: the caller deletes such a plan instead of mapping it.
    static Plan plan(const PlanWire& wire, const std::optional<Plan>& existing,
                     const QDateTime& fallbackDate);
    // updatedAt is always fallbackDate: the reminder wire has none.
    static Reminder reminder(const ReminderWire& wire, const std::optional<Reminder>& existing,
                             const QDateTime& fallbackDate);

    // isCreate: the row has never reached the server; only then does a series occurrence name its
    // template and day. The calendar gives the day of completion.
    static TaskWritePayload payload(const TaskItem& task, bool isCreate, const Calendar& calendar);
    static ProjectWritePayload payload(const Project& project);
    static AreaWritePayload payload(const Area& area);
    static TagWritePayload payload(const Tag& tag);
    static CollectionWritePayload payload(const TaskCollection& collection);
    static PlanWritePayload payload(const Plan& plan);
    static ReminderWritePayload payload(const Reminder& reminder);

    // A task sends at most this many tag ids, the first ones in stored order.
    static constexpr qsizetype maxTagIds = 200;
};

} // namespace vorlenk
