#include "VorlenkUI/Commands/Actions/UndoSelection.h"

#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/EditorChanges.h"
#include "VorlenkUI/Navigation/Motion/RowWalker.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QTimer>
#include <memory>
#include <vector>

namespace vorlenk {

namespace {

// The task rows of the page on screen a click can select, in order.
QList<ID<TaskItem>> pageRows(CommandContext& context) {
    return shownTaskRows(*context.pages().sharedListModel());
}

bool showsTaskList(AppView view) {
    return view != AppView::logbook && view != AppView::trash;
}

} // namespace

UndoSelection::UndoSelection(CommandContext& context, UndoManager& manager, QObject* parent)
    : QObject(parent), context_(context) {
    connect(&manager, &UndoManager::stepRun, this, &UndoSelection::stepRun);
    // Once the version moved: the page's model is read for the snapshot that holds the step.
    connect(&context_.store(), &WorkspaceStore::snapshotVersionChanged, this, &UndoSelection::snapshotShown);
}

void UndoSelection::stepRun(const QList<IdText>& changed) {
    ++steps_;
    pending_ = false;
    if (changed.isEmpty() || !showsTaskList(context_.navigationSelection().shownView()))
        return;
    changed_.clear();
    changed_.reserve(changed.size());
    for (const IdText& id : changed)
        changed_.insert(ID<TaskItem>(id));
    // Read now, while the store still shows the page as it was before the step: a row the step takes off
    // the page hands the selection to its neighbour there.
    heir_ = RowWalker::successor(changed_, pageRows(context_));
    pending_ = true;
}

void UndoSelection::snapshotShown() {
    if (!pending_)
        return;
    // A step that brings back most of the workspace is built afresh, on a worker for a long page, and
    // that build marks the selection as it makes the lines: settled later, the lines would be marked again.
    const qsizetype liveTasks = qsizetype(context_.store().snapshot().tasks.size());
    if (changed_.size() < settledLaterFrom_ || changed_.size() * 2 > liveTasks) {
        settle();
        return;
    }
    // Once the event loop has turned: the window answers between the page taking the step and the
    // selection following it. A queued call (or a timer of no delay, which is one) would run before the
    // loop turns to the window's events and timers.
    QTimer::singleShot(1, this, [this, step = steps_] {
        if (step == steps_)
            settle();
    });
}

void UndoSelection::settle() {
    if (!pending_)
        return;
    pending_ = false;
    WindowNavigation& navigation = context_.navigation();
    if (navigation.expandedTaskId() || navigation.isSelecting() || !showsTaskList(navigation.shownView()))
        return;
    // The page's rows are read once, without a list of them: an undo may bring back a long page. A page
    // shows a task in one row at most (its rows are known by their tasks' ids), so when as many rows as
    // the step changed tasks are among them, the selection is that set itself: an undo of a whole page
    // would otherwise build a second set of every task it brought back.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    std::vector<const ID<TaskItem>*> shownChanged;
    bool heirShown = false;
    visitShownTaskRows(*model, [&](const ID<TaskItem>& id) {
        if (changed_.contains(id))
            shownChanged.push_back(&id);
        else if (heir_ && !heirShown && id == *heir_)
            heirShown = true;
    });
    if (qsizetype(shownChanged.size()) == changed_.size()) {
        navigation.setSelectedTaskIds(changed_);
    } else if (!shownChanged.empty()) {
        QSet<ID<TaskItem>> shown;
        shown.reserve(qsizetype(shownChanged.size()));
        for (const ID<TaskItem>* id : shownChanged)
            shown.insert(*id);
        navigation.setSelectedTaskIds(shown);
    } else if (heirShown) {
        navigation.setSelectedTaskIds({*heir_});
    } else {
        return;
    }
    if (navigation.focusedColumn().value_or(KeyboardColumn::content) == KeyboardColumn::content)
        emit navigation.editorChanges().keyboardToContentWanted();
    emit navigation.editorChanges().selectionInSightWanted();
}

} // namespace vorlenk

#include "moc_UndoSelection.cpp"
