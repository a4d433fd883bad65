/*
 * Lets the performer parse the title into a capture, then lays the intent's notes, project and
 * list over that parse before handing it to addCapture in one call. A missing performer, a
 * reported write failure or an outcome without an identifier leaves as an IntentError. Only after
 * those checks does the afterWrite hook run and the new task's entity go back.
 */
#include "VorlenkIntents/AddTaskIntent.h"

#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"

#include <QCoreApplication>

namespace vorlenk {

TaskEntity AddTaskIntent::perform() const {
    IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        throw IntentError(IntentError::Case::workspaceUnavailable);
    CaptureParse parse = performer->parseCapture(TaskTextBounds::title(title));
    // Blank notes count as none: "  " trims to nothing, so the parse keeps whatever notes it had.
    if (notes) {
        const QString trimmed = notes->trimmed();
        if (!trimmed.isEmpty())
            parse.notes = TaskTextBounds::notes(trimmed);
    }
    if (project)
        parse.location = CaptureLocation::project(
            ID<Project>(project->id),
            project->areaId ? std::optional<ID<Area>>(ID<Area>(*project->areaId)) : std::nullopt);
    if (list) {
        switch (*list) {
        // The inbox has no box, so one read from the title is cleared. Its location is reset only
        // without a project: inbox together with a project keeps the task in that project.
        case GtdListAppEnum::inbox:
            parse.box = std::nullopt;
            if (!project)
                parse.location = CaptureLocation::inbox();
            break;
        case GtdListAppEnum::today:
            parse.box = CaptureBox::today;
            break;
        // Only the box is cleared here; the location and everything else the title gave stay as
        // parsed.
        case GtdListAppEnum::upcoming:
            parse.box = std::nullopt;
            break;
        case GtdListAppEnum::anytime:
            parse.box = CaptureBox::anytime;
            break;
        case GtdListAppEnum::someday:
            parse.box = CaptureBox::someday;
            break;
        case GtdListAppEnum::waiting:
            parse.box = CaptureBox::waiting;
            break;
        case GtdListAppEnum::delegated:
            parse.box = CaptureBox::delegated;
            break;
        }
    }
    const QString actionName = QCoreApplication::translate("action.addTaskIntent", "Add Task");
    const CaptureOutcome outcome =
        performer->addCapture(parse, CaptureDestination::inbox(), actionName,
                              id ? std::optional<ID<TaskItem>>(ID<TaskItem>(*id)) : std::nullopt);
    // Tested before the missing identifier, so a failed write that created nothing is reported
    // with its reason and not as an empty title.
    if (outcome.writeFailure)
        throw IntentError(IntentError::Case::writeFailed, outcome.writeFailure);
    if (!outcome.createdId)
        throw IntentError(IntentError::Case::nothingToAdd);
    if (const std::function<void()>& afterWrite = IntentHost::afterWrite())
        afterWrite();
    return {outcome.createdId->rawValue, parse.title};
}

} // namespace vorlenk
