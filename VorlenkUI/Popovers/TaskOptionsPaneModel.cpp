/*
 * Holds an editable copy of one task's options between opening the form and OK or Cancel. The
 * constructor fills the fields and a second "opened" copy of them. The setters change only the
 * first copy and announce a real difference through the single changed signal. ok() compares the
 * two copies to find which part was edited, merges that part into the options stored by then, and
 * hands the result to the completion command before closing. The templates menu reads and replaces
 * the same form through callbacks.
 */
#include "VorlenkUI/Popovers/TaskOptionsPaneModel.h"

#include "VorlenkCore/Gtd/FollowUps/FollowUps.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

TaskOptionsPaneModel::TaskOptionsPaneModel(CommandContext& context, CompletionCommands& completion,
                                           TaskItem task, std::function<void()> onClose,
                                           FollowUpTemplatesMenu::ServiceSource templates, QObject* parent)
    : QObject(parent), context_(context), completion_(completion), task_(std::move(task)),
      onClose_(std::move(onClose)) {
    // The menu is owned by this model, so both lambdas can hold this. A chosen template enters
    // through setForm, which leaves openedForm_ alone, so ok() treats it like typed edits.
    templates_ = std::make_unique<FollowUpTemplatesMenu>(
        std::move(templates), [this] { return form_; }, [this](const FollowUpForm& form) { setForm(form); });
    const TaskOptions options = TaskOptions::of(task_);
    mirror_ = options.isMirrorEnabled();
    const std::vector<CreateTaskAction> followUps = options.createTaskActions();
    followUp_ = !followUps.empty();
    // Only the first stored action is shown; with none, the form gets whatever FollowUpForm::of
    // makes of nullopt.
    form_ = FollowUpForm::of(followUps.empty() ? std::nullopt : std::optional(followUps.front()));
    // Taken after the fields are filled. Were these left at their defaults, ok() would mistake
    // stored values for edits.
    openedMirror_ = mirror_;
    openedFollowUp_ = followUp_;
    openedForm_ = form_;
    // The preview names the task's project and area as the workspace has them now.
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, &TaskOptionsPaneModel::changed);
}

TaskOptionsPaneModel::~TaskOptionsPaneModel() = default;

// The form setters go through here: it copies the form, applies the change and emits only if the
// result differs. A field writing back the value it already shows therefore sets off no new round
// of notifications.
template <class Edit> void TaskOptionsPaneModel::edit(Edit&& change) {
    const FollowUpForm before = form_;
    change(form_);
    if (!(form_ == before))
        emit changed();
}

void TaskOptionsPaneModel::setForm(const FollowUpForm& form) {
    edit([&](FollowUpForm& f) { f = form; });
}

void TaskOptionsPaneModel::setMirror(bool mirror) {
    if (mirror_ == mirror)
        return;
    mirror_ = mirror;
    emit changed();
}

// Leaves form_ as it is, so switching off and on again brings back the typed fields, and ok() then
// sees no change.
void TaskOptionsPaneModel::setFollowUp(bool followUp) {
    if (followUp_ == followUp)
        return;
    followUp_ = followUp;
    emit changed();
}

// Positions must run parallel to allFollowUpGtds, because gtdIndex and setGtdIndex exchange bare
// positions: picking "Today" sends 2, which stores allFollowUpGtds[2].
QStringList TaskOptionsPaneModel::gtdOptions() {
    return {uiText("list.inbox", "Inbox"),
            uiText("list.anytime", "Anytime"),
            uiText("list.today", "Today"),
            uiText("list.someday", "Someday"),
            uiText("list.waitingFor", "Waiting For"),
            uiText("list.delegated", "Delegated")};
}

// A value absent from allFollowUpGtds gives the array's size, one past the last valid position.
int TaskOptionsPaneModel::gtdIndex() const {
    const auto found = std::find(allFollowUpGtds.begin(), allFollowUpGtds.end(), form_.gtd);
    return int(found - allFollowUpGtds.begin());
}

void TaskOptionsPaneModel::setGtdIndex(int index) {
    // The negative test comes first because -1 cast to size_t would become a huge number.
    // Out-of-range positions leave the form unchanged.
    if (index < 0 || size_t(index) >= allFollowUpGtds.size())
        return;
    edit([&](FollowUpForm& f) { f.gtd = allFollowUpGtds[size_t(index)]; });
}

void TaskOptionsPaneModel::setTitle(const QString& title) {
    edit([&](FollowUpForm& f) { f.title = title; });
}

void TaskOptionsPaneModel::setNotes(const QString& notes) {
    edit([&](FollowUpForm& f) { f.notes = notes; });
}

void TaskOptionsPaneModel::setInheritProject(bool on) {
    edit([&](FollowUpForm& f) { f.inheritProject = on; });
}

void TaskOptionsPaneModel::setInheritArea(bool on) {
    edit([&](FollowUpForm& f) { f.inheritArea = on; });
}

void TaskOptionsPaneModel::setInheritTags(bool on) {
    edit([&](FollowUpForm& f) { f.inheritTags = on; });
}

void TaskOptionsPaneModel::setFlagged(bool on) {
    edit([&](FollowUpForm& f) { f.flagged = on; });
}

// Keeps the raw text, so half-typed input stays as entered.
void TaskOptionsPaneModel::setDueOffsetDays(const QString& text) {
    edit([&](FollowUpForm& f) { f.dueOffsetDays = text; });
}

// Looks only for a character other than space or tab, not for a valid number: "" and " \t" give
// true, " 3" and "abc" give false.
bool TaskOptionsPaneModel::showsNoDue() const {
    for (const QChar c : form_.dueOffsetDays)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

QString TaskOptionsPaneModel::preview() const {
    // Stays empty both when the task has no project and when the store no longer knows it; the
    // area below works the same way.
    std::optional<QString> projectName;
    if (task_.projectId)
        if (const std::optional<Project> project = context_.store().project(*task_.projectId))
            projectName = project->name;
    std::optional<QString> areaName;
    if (task_.areaId)
        if (const std::optional<Area> area = context_.store().area(*task_.areaId))
            areaName = area->name;
    // Read once, so both time arguments of expand are the same instant.
    const QDateTime now = context_.now();
    const QString text =
        FollowUps::expand(form_.action().title, FollowUps::Source::of(task_, projectName, areaName), now,
                          context_.calendar(), now);
    return text.isEmpty() ? task_.title : text;
}

QString TaskOptionsPaneModel::mirrorDescription() const {
    return mirror_ ? uiText("taskOptions.mirrorDescriptionOn",
                            "On: this task completes when all its subtasks are done")
                   : uiText("taskOptions.mirrorDescription",
                            "Off: this task stays open until you complete it yourself");
}

// Exposed as a CONSTANT property, so bindings are not told to read it again. The keys are the
// names by which QML looks the texts up.
QVariantMap TaskOptionsPaneModel::texts() {
    return {
        {QStringLiteral("title"), uiText("taskOptions.title", "Options")},
        {QStringLiteral("mirror"), uiText("taskOptions.mirror", "Complete when all subtasks are done")},
        {QStringLiteral("createOnComplete"),
         uiText("taskOptions.createOnComplete", "When completed, create a task")},
        {QStringLiteral("cancel"), uiText("common.cancel", "Cancel")},
        {QStringLiteral("ok"), uiText("common.ok", "OK")},
        {QStringLiteral("gtdList"), uiText("taskOptions.gtdList", "Add to")},
        {QStringLiteral("followUpTitle"), uiText("taskOptions.followUpTitle", "Title")},
        {QStringLiteral("tokensHint"),
         uiText("taskOptions.tokensHint", "Tokens: {title} {notes} {project} {area} {due} {completedDate}")},
        {QStringLiteral("followUpNotes"), uiText("taskOptions.followUpNotes", "Notes")},
        {QStringLiteral("inherit"), uiText("taskOptions.inherit", "Keep the same")},
        {QStringLiteral("inheritProject"), uiText("taskOptions.inheritProject", "Project")},
        {QStringLiteral("inheritArea"), uiText("taskOptions.inheritArea", "Area")},
        {QStringLiteral("inheritTags"), uiText("taskOptions.inheritTags", "Tags")},
        {QStringLiteral("flagged"), uiText("taskOptions.flagged", "Flag it")},
        {QStringLiteral("dueIn"), uiText("taskOptions.dueIn", "Due in")},
        {QStringLiteral("days"), uiText("taskOptions.days", "days")},
        {QStringLiteral("noDue"), uiText("taskOptions.noDue", "No due date")},
        {QStringLiteral("preview"), uiText("taskOptions.preview", "Preview")},
    };
}

void TaskOptionsPaneModel::ok() {
    // Written over the options as they are now, not as they were when the form opened: a part the person
    // left alone keeps whatever was stored meanwhile.
    const std::optional<TaskItem> current = context_.store().task(task_.id);
    // A task that has gone from the store falls back to the copy given at opening.
    const TaskOptions stored = TaskOptions::of(current ? *current : task_);
    // If the form opened with true and was left alone while false was stored elsewhere, false is
    // written; had the person changed the toggle, its shown state would win.
    const bool mirror = mirror_ != openedMirror_ ? mirror_ : stored.isMirrorEnabled();
    std::optional<CreateTaskAction> followUp;
    // Toggle and fields count as one part: editing just the title writes the whole form. An edit
    // that was undone compares equal and counts as untouched. With the toggle off, followUp stays
    // empty, which saves no follow-up.
    if (followUp_ != openedFollowUp_ || !(form_ == openedForm_)) {
        if (followUp_)
            followUp = form_.action();
    } else if (const std::vector<CreateTaskAction> storedFollowUps = stored.createTaskActions();
               !storedFollowUps.empty()) {
        followUp = storedFollowUps.front();
    }
    const TaskOptions options = stored.saving(mirror, followUp);
    // Copied to the stack first, since the command or the callback itself may lead to this model
    // being destroyed. No member is touched after the command.
    const std::function<void()> close = onClose_;
    completion_.setTaskOptions(task_.id, options);
    if (close)
        close();
}

void TaskOptionsPaneModel::cancel() {
    if (const std::function<void()> close = onClose_)
        close();
}

} // namespace vorlenk

#include "moc_TaskOptionsPaneModel.cpp"
