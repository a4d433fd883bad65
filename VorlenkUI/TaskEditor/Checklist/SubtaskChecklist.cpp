/*
 * Lists the subtasks of one task as editable rows and keeps a draft of each row's text apart from
 * the stored title. Typing changes the draft alone; leaving the row, Return or the command return
 * writes it through commit(). Store content comes in through refresh(), which merges rows by id
 * and keeps the drafts in step. Keyboard focus lives both in the editor's field and in the
 * window's navigation: fieldChanged() carries it from the field to the navigation,
 * focusFromNavigation() the other way. After submit(), keys are buffered until the new row takes
 * the focus.
 */
#include "VorlenkUI/TaskEditor/Checklist/SubtaskChecklist.h"

#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

namespace vorlenk {

SubtaskChecklist::SubtaskChecklist(CommandContext& context, SubtaskCommands& subtasks,
                                   CompletionCommands& completion, CreationCommands& creation,
                                   MoveCommands& moves, ID<TaskItem> parentId, GetField field,
                                   SetField setField, std::function<void()> commandReturn, QObject* parent)
    : KeyedListModel(parent), context_(context), subtasks_(subtasks), completion_(completion),
      creation_(creation), moves_(moves), parentId_(std::move(parentId)), field_(std::move(field)),
      setField_(std::move(setField)), commandReturn_(std::move(commandReturn)) {
    refresh();
}

QString SubtaskChecklist::placeholder() {
    return uiText("subtask.placeholder", "New Subtask");
}

QString SubtaskChecklist::fieldLabel() {
    return uiText("subtask.title", "Subtask title");
}

int SubtaskChecklist::indexOf(const ID<TaskItem>& id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id)
            return int(i);
    return -1;
}

bool SubtaskChecklist::isFocused(const ID<TaskItem>& id) const {
    return field_() == EditorField::of(EditorField::Kind::subtask, id.rawValue);
}

void SubtaskChecklist::refresh() {
    const bool wasEmpty = rows_.empty();
    std::vector<ID<TaskItem>> before;
    for (const TaskItem& t : rows_)
        before.push_back(t.id);
    KeyedSteps<TaskItem> steps;
    // Every row has a draft from its arrival to its departure, so a lookup for a shown row finds
    // its text.
    steps.leaving = [this](const TaskItem& gone) { drafts_.remove(gone.id); };
    steps.arriving = [this](const TaskItem& added) { drafts_.insert(added.id, added.title); };
    // A title changed elsewhere shows, except in the row being typed in.
    steps.changed = [this](const TaskItem& old, const TaskItem& now) {
        if (old.title != now.title && !isFocused(now.id))
            drafts_[now.id] = now.title;
    };
    // The ids were copied beforehand because this call changes rows_ in place.
    applyKeyed(rows_, context_.store().subtasks(parentId_), steps);
    if (wasEmpty != rows_.empty())
        emit countChanged();
    std::vector<ID<TaskItem>> after;
    for (const TaskItem& t : rows_)
        after.push_back(t.id);
    // Focus is placed again only for the first rows, or when the ids or their order changed. Going
    // from a, b to a, n, b does so, which is how a newly created n gets the keyboard; a new title
    // in b doesn't.
    if (!shown_ && !rows_.empty()) {
        shown_ = true;
        focusFromNavigation(false);
    } else if (before != after) {
        focusFromNavigation(false);
    }
}

void SubtaskChecklist::focusFromNavigation(bool unlessFocused) {
    // The navigation may name a subtask that has no row here yet, or one of another task. Nothing
    // happens then, and a later refresh() tries again when the rows change.
    const std::optional<ID<TaskItem>> focused = context_.editorNavigation().focusedSubtaskId();
    if (!focused || indexOf(*focused) < 0)
        return;
    if (unlessFocused && isFocused(*focused))
        return;
    setField_(EditorField::of(EditorField::Kind::subtask, focused->rawValue));
}

// Skips a row that already has the field, so a change that fieldChanged() itself wrote to the
// navigation doesn't set the field once more.
void SubtaskChecklist::focusedSubtaskChanged() {
    if (!rows_.empty())
        focusFromNavigation(true);
}

void SubtaskChecklist::setDraft(const QString& id, const QString& text) {
    const ID<TaskItem> key(id);
    const int at = indexOf(key);
    // Stopping on equal text keeps a field that writes back what it was just given from setting
    // off another dataChanged.
    if (at < 0 || drafts_.value(key) == text)
        return;
    drafts_[key] = text;
    emit dataChanged(index(at), index(at), {DraftRole});
}

void SubtaskChecklist::commit(const ID<TaskItem>& id) {
    // The row can be gone by the time its field reports losing focus; there is then no draft to
    // write.
    if (indexOf(id) < 0)
        return;
    subtasks_.renameSubtask(id, drafts_.value(id));
}

void SubtaskChecklist::toggleComplete(const QString& id) {
    const int at = indexOf(ID<TaskItem>(id));
    if (at < 0)
        return;
    completion_.setCompleted({rows_[size_t(at)].id}, !rows_[size_t(at)].isCompleted);
}

void SubtaskChecklist::submit(const QString& id) {
    const ID<TaskItem> key(id);
    if (indexOf(key) < 0)
        return;
    // Copied before the commit, since a refresh after the rename may change or remove the draft,
    // and the test below must judge what was typed.
    const QString typed = drafts_.value(key);
    commit(key);
    // A row of blanks is still committed but gets no follower: two spaces stop here, "Milk" goes
    // on to create an empty row after this one.
    if (trimmedSpacesAndTabs(typed).isEmpty())
        return;
    const std::optional<ID<TaskItem>> created =
        creation_.createSubtask(QString(), parentId_, RankPosition<ID<TaskItem>>::after(key));
    if (!created)
        return;
    // The row comes once the store has published the subtask; until then this row keeps the keyboard,
    // and what is typed meanwhile is meant for the new one.
    asked_ = created;
    // The buffer gets its target before the navigation is told, so it is ready for whatever that
    // change sets off.
    typedAhead_.targetChanged(asked_);
    context_.editorNavigation().setFocusedSubtaskId(created);
}

bool SubtaskChecklist::typeAhead(int key, const QString& text) {
    return typedAhead_.take(asked_, key, text);
}

// Ends the wait for a new row. Buffered text is added to the draft, not put in its place: draft
// "Br" and typed "ead" give "Bread". The result is returned so that the caller can deal with the
// rest of what was typed.
TypeAhead<ID<TaskItem>>::Typed SubtaskChecklist::rowFocused(const ID<TaskItem>& id) {
    TypeAhead<ID<TaskItem>>::Typed typed = typedAhead_.fieldFocused(id);
    if (asked_ == id)
        asked_.reset();
    if (!typed.text.isEmpty())
        setDraft(id.rawValue, drafts_.value(id) + typed.text);
    return typed;
}

// Commits before the handler runs, so the handler finds the typed title already handed over.
// Without a handler it answers false and commits nothing.
bool SubtaskChecklist::commandReturn(const QString& id) {
    if (!commandReturn_)
        return false;
    commit(ID<TaskItem>(id));
    commandReturn_();
    return true;
}

bool SubtaskChecklist::deleteBackward(const QString& id) {
    const ID<TaskItem> key(id);
    const int at = indexOf(key);
    // Only a truly empty draft lets Backspace delete the row; a draft of one space is edited as
    // usual.
    if (at < 0 || !drafts_.value(key).isEmpty())
        return false;
    // Leaving the focused row commits its empty text, which already trashes a subtask never named; a
    // second request would make a second undo step for the same subtask.
    const bool trashedByLeaving = isFocused(key) && rows_[size_t(at)].title.trimmed().isEmpty();
    // The focus goes first: the row above, or the task's title from the first row.
    if (at == 0)
        setField_(EditorField::of(EditorField::Kind::title));
    else
        setField_(EditorField::of(EditorField::Kind::subtask, rows_[size_t(at - 1)].id.rawValue));
    if (!trashedByLeaving)
        subtasks_.deleteSubtask(key);
    return true;
}

// The pointer's half of the target row picks the side: upper puts the dragged task before it,
// lower after it. The target must be a row of this list, but the dragged id isn't looked up here.
void SubtaskChecklist::dropRow(const QString& draggedId, const QString& targetId, bool upperHalf) {
    if (draggedId.isEmpty() || indexOf(ID<TaskItem>(targetId)) < 0)
        return;
    const DropTarget target{
        DropTarget::Row{ID<TaskItem>(targetId), upperHalf ? DropZone::before : DropZone::after}};
    moves_.dropTasks({ID<TaskItem>(draggedId)}, target);
}

void SubtaskChecklist::fieldChanged(const std::optional<EditorField>& old,
                                    const std::optional<EditorField>& now) {
    using Kind = EditorField::Kind;
    if (rows_.empty())
        return;
    // The row left commits what was typed in it.
    if (old && old->kind == Kind::subtask && old != now)
        commit(ID<TaskItem>(old->id));
    // The person went to another control before the new row came: keys are theirs again.
    if (asked_ && now && *now != EditorField::of(Kind::subtask, asked_->rawValue)) {
        asked_.reset();
        typedAhead_.targetChanged(std::nullopt);
    }
    // Focus on a field other than a subtask clears the navigation's focused subtask. It is written
    // only when different, so the two directions of focus don't keep answering each other.
    const std::optional<ID<TaskItem>> focused =
        now && now->kind == Kind::subtask ? std::optional<ID<TaskItem>>(ID<TaskItem>(now->id)) : std::nullopt;
    if (context_.editorNavigation().focusedSubtaskId() != focused)
        context_.editorNavigation().setFocusedSubtaskId(focused);
}

int SubtaskChecklist::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SubtaskChecklist::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const TaskItem& task = rows_[size_t(index.row())];
    switch (role) {
    case IdRole:
        return task.id.rawValue.toString();
    case DraftRole:
        return drafts_.value(task.id);
    case CompletedRole:
        return task.isCompleted;
    case RingStateRole:
        // The ring depends on the store's day and due-soon setting as well as on the task, so it
        // is worked out at each read and not kept in the row.
        return toRaw(
            ListMembership::ringState(task, context_.store().today(), context_.store().dueSoonDays()));
    case FieldRole:
        return EditorField::of(EditorField::Kind::subtask, task.id.rawValue).token();
    default:
        return {};
    }
}

QHash<int, QByteArray> SubtaskChecklist::roleNames() const {
    return {{IdRole, "subtaskId"},
            {DraftRole, "draft"},
            {CompletedRole, "completed"},
            {RingStateRole, "ringState"},
            {FieldRole, "field"}};
}

} // namespace vorlenk

#include "moc_SubtaskChecklist.cpp"
