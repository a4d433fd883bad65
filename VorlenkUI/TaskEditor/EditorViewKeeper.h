#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace vorlenk {

// Hands a task list's editor lines the inline editor's view and keeps one view a line gave back for the
// next line: a list opens one editor after another (each new task its own), and making an editor's view
// costs a new task several times what handing a kept one its task does. A view handed out stands in the
// line's slot, edits the task it was handed ("taskId") and unfolds from the row's height
// ("startHeight"); given back, it leaves the window and lets its editor go. A view whose fields still
// hold something to undo is not kept, so no task's undo reaches another's text. Views are made in the
// context their component was written in and belong to the keeper. Main thread only.
class EditorViewKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* view READ view WRITE setView NOTIFY viewChanged)
    Q_CLASSINFO("DefaultProperty", "view")

public:
    explicit EditorViewKeeper(QObject* parent = nullptr);

    QQmlComponent* view() const { return view_; }
    void setView(QQmlComponent* view);

    // The kept view, or a new one, in `slot` and handed the task; none when the view cannot be made.
    Q_INVOKABLE QQuickItem* show(QQuickItem* slot, const QString& taskId, double startHeight);
    // The line that showed the view goes.
    Q_INVOKABLE void giveBack(QQuickItem* view);

signals:
    void viewChanged();

private:
    QQuickItem* make();

    QPointer<QQmlComponent> view_;
    QPointer<QQuickItem> kept_;
};

} // namespace vorlenk
