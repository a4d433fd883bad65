/*
 * Makes the inline task editors, keeps weak pointers to them, and passes on what the window and
 * the store announce. An editor is listed from open() to release(), and the forwarding slots reach
 * the listed ones through editors(). Keys that come before a title has the keyboard go through
 * typeAhead() into typedAhead_, and titleFocused() plays them back when an editor reports focus.
 * nextSubtask_ marks the expanded task whose title may also take keys through
 * nextFieldTypeAhead().
 */
#include "VorlenkUI/TaskEditor/TaskEditorHost.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QQmlEngine>
#include <algorithm>
#include <utility>

namespace vorlenk {

// popover_ starts from the popover that is open now, so the first popoverChanged() has a true old
// value to compare with and to hand to the editors.
TaskEditorHost::TaskEditorHost(CommandContext& context, EditingCommands& editing,
                               CompletionCommands& completion, FlagCommands& flags, TagCommands& tags,
                               SeriesCommands& series, SubtaskCommands& subtasks, CreationCommands& creation,
                               MoveCommands& moves, ReminderCommands& reminders,
                               const NotificationSettingsStore* notifications, QObject* parent)
    : QObject(parent), context_(context), editing_(editing), completion_(completion), flags_(flags),
      tags_(tags), series_(series), subtasks_(subtasks), creation_(creation), moves_(moves),
      reminders_(reminders), notifications_(notifications),
      popover_(context.editorNavigation().presentation().activePopover()) {
    WindowNavigation& navigation = context_.navigation();
    connect(&navigation.editorChanges(), &EditorChanges::expandedTaskIdChanged, this,
            &TaskEditorHost::expandedTaskChanged);
    connect(&navigation.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged, this,
            &TaskEditorHost::selectionChanged);
    connect(&navigation.editorChanges(), &EditorChanges::focusedSubtaskIdChanged, this,
            &TaskEditorHost::focusedSubtaskChanged);
    connect(&navigation.presentation(), &PresentationStore::activePopoverChanged, this,
            &TaskEditorHost::popoverChanged);
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, &TaskEditorHost::storeChanged);
}

TaskEditor* TaskEditorHost::open(const QString& taskId) {
    const std::optional<TaskItem> task = context_.store().task(ID<TaskItem>(taskId));
    if (!task)
        return nullptr;
    auto* editor = new TaskEditor(context_, editing_, completion_, flags_, tags_, series_, subtasks_,
                                  creation_, moves_, reminders_, notifications_, *task, this);
    // Explicit C++ ownership keeps the QML engine's garbage collector away from an object handed
    // to QML. The editor ends through release(), or with this host as its parent.
    QQmlEngine::setObjectOwnership(editor, QQmlEngine::CppOwnership);
    // The shift of the rows below comes from the window's row motions and outlives the editor.
    auto* motion = new EditorOpenMotion(&context_.editorNavigation().motion(), task->id, editor);
    // The motion is the editor's child and is destroyed with it, so the engine must not collect it
    // either.
    QQmlEngine::setObjectOwnership(motion, QQmlEngine::CppOwnership);
    editor->setOpenMotion(motion);
    // Two views may show the task's editor at once (a page built ahead, a line made again); focus
    // passing between them is no blur.
    editor->setKeyboardElsewhere([this, editor] {
        // The list is read at each call, not captured, so a second view opened or released later
        // is counted correctly. Only another editor of the same task whose field() has a value
        // counts.
        return std::ranges::any_of(editors(), [editor](const TaskEditor* other) {
            return other != editor && other->task().id == editor->task().id && other->field().has_value();
        });
    });
    // Listed before appeared(), so an announcement set off by that call already reaches the new
    // editor.
    editors_.emplace_back(editor);
    editor->appeared();
    connect(editor, &TaskEditor::titleFocused, this, [this, editor] { titleFocused(editor); });
    connect(editor, &TaskEditor::nextSubtaskOpened, this,
            [this](const QString& id) { nextSubtask_ = ID<TaskItem>(id); });
    return editor;
}

// Takes any QObject from QML; null or another type fails the cast and is ignored.
void TaskEditorHost::release(QObject* object) {
    auto* editor = qobject_cast<TaskEditor*>(object);
    if (!editor)
        return;
    // Also sweeps out pointers whose editors are already gone. Leaving the list comes before
    // disappeared(), so announcements set off while the edit ends no longer reach this editor.
    std::erase_if(editors_, [editor](const QPointer<TaskEditor>& kept) { return !kept || kept == editor; });
    editor->disappeared();
    // Deletion waits for the event loop, because the call may come from QML code or a loop over
    // editors() that still uses the object.
    editor->deleteLater();
}

// Returns a copy of the live pointers, so an editor that opens or releases another while being
// notified changes editors_ without disturbing the caller's loop.
std::vector<TaskEditor*> TaskEditorHost::editors() const {
    std::vector<TaskEditor*> live;
    for (const QPointer<TaskEditor>& editor : editors_)
        if (editor)
            live.push_back(editor);
    return live;
}

void TaskEditorHost::titleFocused(TaskEditor* editor) {
    if (nextSubtask_ == editor->task().id)
        nextSubtask_.reset();
    // Playback runs in typing order: text now, then the closing key, then the rest, the last two
    // as queued calls that run in the order posted. For "Milk", Return, "Eggs" typed early, the
    // title gets "Milk", submitTitle() runs, and the keys of "Eggs" are offered afterwards.
    TypeAhead<ID<TaskItem>>::Typed typed = typedAhead_.fieldFocused(editor->task().id);
    if (!typed.text.isEmpty())
        editor->typeTitle(typed.text);
    // After the focus change in progress, as the key in the title would.
    if (typed.closingKey == Qt::Key_Escape)
        QMetaObject::invokeMethod(editor, &TaskEditor::cancel, Qt::QueuedConnection);
    else if (typed.closingKey)
        QMetaObject::invokeMethod(editor, &TaskEditor::submitTitle, Qt::QueuedConnection);
    // Once the closing key has acted: the field it opened (the next subtask's) takes what followed it.
    if (!typed.after.empty())
        QMetaObject::invokeMethod(
            this,
            [this, after = std::move(typed.after)] {
                // Each key goes through typeAhead() again, so it is judged against the task
                // expanded by then, not the one whose title was just focused.
                for (const TypeAhead<ID<TaskItem>>::Key& key : after)
                    typeAhead(key.key, key.text);
            },
            Qt::QueuedConnection);
}

bool TaskEditorHost::nextFieldTypeAhead(int key, const QString& text) {
    const std::optional<ID<TaskItem>> expanded = context_.editorNavigation().expandedTaskId();
    if (!expanded)
        return false;
    // The checklist is asked before the title, and the first editor of the expanded task that
    // takes the key ends the search, so two views of one task do not both receive it.
    for (TaskEditor* editor : editors())
        if (editor->task().id == *expanded && editor->checklist().typeAhead(key, text))
            return true;
    // expanded has a value here, so an empty nextSubtask_ never matches and the key is left to
    // others.
    return nextSubtask_ == expanded && typeAhead(key, text);
}

bool TaskEditorHost::typeAhead(int key, const QString& text) {
    // While typedAhead_ holds something for the task the title check is skipped, so a title
    // reaching the store midway does not cut the typing in two.
    const std::optional<ID<TaskItem>> expanded = context_.editorNavigation().expandedTaskId();
    // A task that already has a title takes its keys in the title itself.
    if (expanded && !typedAhead_.holds(*expanded)) {
        // A task the store does not have passes on to take() just like one with an empty title.
        const std::optional<TaskItem> task = context_.store().task(*expanded);
        if (task && !task->title.isEmpty())
            return false;
    }
    return typedAhead_.take(expanded, key, text);
}

void TaskEditorHost::expandedTaskChanged() {
    const std::optional<ID<TaskItem>> expanded = context_.editorNavigation().expandedTaskId();
    typedAhead_.targetChanged(expanded);
    // An id equal to the newly expanded task is kept. When the expansion moves straight to the
    // subtask, it therefore does not matter whether nextSubtaskOpened or this announcement comes
    // first.
    if (nextSubtask_ != expanded)
        nextSubtask_.reset();
    for (TaskEditor* editor : editors())
        editor->expandedTaskChanged();
}

void TaskEditorHost::selectionChanged() {
    for (TaskEditor* editor : editors())
        editor->selectionChanged();
}

void TaskEditorHost::popoverChanged() {
    // popover_ is replaced before the editors hear of it, so a nested announcement from one of
    // them compares with the new value and does not repeat this change.
    const std::optional<EditorPopover> old = popover_;
    popover_ = context_.editorNavigation().presentation().activePopover();
    if (old == popover_)
        return;
    for (TaskEditor* editor : editors())
        editor->popoverChanged(old, popover_);
}

void TaskEditorHost::focusedSubtaskChanged() {
    for (TaskEditor* editor : editors())
        editor->focusedSubtaskChanged();
}

void TaskEditorHost::storeChanged() {
    for (TaskEditor* editor : editors())
        editor->storeChanged();
}

} // namespace vorlenk

#include "moc_TaskEditorHost.cpp"
