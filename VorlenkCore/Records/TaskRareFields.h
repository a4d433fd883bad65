#pragma once

#include "Platform/Util/SharedOptional.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QDateTime>
#include <QString>

namespace vorlenk {

struct TaskItem;

// The fields of a task that most tasks never set, held together out of line by the task (TaskItem::rare):
// apart, each would take a pointer of every task's room while absent. Each value is held out of line again
// and shared between copies, so a task with one of them set stores only that one.
struct TaskRareFields {
    // In the Trash: when, and one identifier for everything a single deletion trashed, so a restore brings
    // the batch back whole.
    SharedOptional<QDateTime> trashedAt{};
    SharedOptional<QString> trashedBatchId{};
    // On an occurrence: its series template, its number in the series and the day it stands for.
    SharedOptional<ID<TaskItem>> templateId{};
    SharedOptional<qint64> instanceNumber{};
    // Only series templates have a rule.
    SharedOptional<RecurrenceRule> recurrence{};
    SharedOptional<DayDate> occurrenceDate{};
    // The names of its area, project and parent when it was logged, so the Logbook can still show them.
    SharedOptional<QString> loggedAreaName{};
    SharedOptional<QString> loggedProjectName{};
    SharedOptional<QString> loggedParentTitle{};
    // On a duplicate not yet pushed: the record whose attachments the server copies to it.
    SharedOptional<AttachmentCopySource> copyAttachmentsFrom{};
    // The task's own behaviour as a JSON object (TaskOptions): "subtaskCompletion", the follow-up
    // actions of "onComplete" and, on a follow-up, the "origin" completion that made it; other keys are
    // carried through unchanged. None when there is nothing to keep.
    SharedOptional<QString> optionsJSON{};
    // On a template: the revision of its rule, raised by every local change of the rule (an edit, an
    // exception day written by materialising), and the revision the server last acknowledged. While
    // ruleRev is ahead the rule waits for a push; a local workspace acknowledges its own at once.
    qint64 ruleRev = 0;
    qint64 ruleAckedRev = 0;

    bool operator==(const TaskRareFields& other) const = default;
};

} // namespace vorlenk
