#include "VorlenkUI/TaskEditor/EditorViewKeeper.h"

#include <QQmlComponent>
#include <QQmlInfo>
#include <utility>

namespace vorlenk {

EditorViewKeeper::EditorViewKeeper(QObject* parent) : QObject(parent) {}

void EditorViewKeeper::setView(QQmlComponent* view) {
    if (view == view_)
        return;
    view_ = view;
    delete kept_.data();
    emit viewChanged();
}

QQuickItem* EditorViewKeeper::show(QQuickItem* slot, const QString& taskId, double startHeight) {
    QQuickItem* view = std::exchange(kept_, nullptr);
    if (!view)
        view = make();
    if (!view)
        return nullptr;
    // In its slot before it has a task: the editor it opens finds its list and its width there.
    view->setParentItem(slot);
    view->setProperty("startHeight", startHeight);
    view->setProperty("taskId", taskId);
    return view;
}

void EditorViewKeeper::giveBack(QQuickItem* view) {
    if (!view || view->parent() != this)
        return;
    // Out of the window first: the keyboard and the reveal leave it while its editor is still there to
    // hear it, as they would leave a view that goes.
    view->setParentItem(nullptr);
    view->setFocus(false);
    view->setProperty("taskId", QString());
    if (!kept_ && !view->property("holdsHistory").toBool())
        kept_ = view;
    else
        view->deleteLater();
}

QQuickItem* EditorViewKeeper::make() {
    if (!view_)
        return nullptr;
    // A component bound to the file it was written in may be made in that file's context alone.
    QObject* made = view_->beginCreate(view_->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        if (made) {
            view_->completeCreate();
            delete made;
        }
        qmlWarning(this) << "the editor's view is not an item: " << view_->errorString();
        return nullptr;
    }
    item->setParent(this);
    view_->completeCreate();
    return item;
}

} // namespace vorlenk

#include "moc_EditorViewKeeper.cpp"
