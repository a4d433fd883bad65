#pragma once

#include "VorlenkUI/Commands/BulkAction.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QString>

namespace vorlenk {

class TouchCommands;

// One button of the bar a touch layout shows for the selected tasks: its title, symbol and identifier
// ("bulk-" and the action's raw text) are fixed by the action. It is enabled only while tasks are
// selected, even when the open editor's task would be a target, so the bar never acts on a task the user
// did not pick; pressing it runs the action on the command layer's targets. The desktop window has no
// such bar: its menus and keys act on the selection. Main thread only.
class BulkActionButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString symbolName READ symbolName CONSTANT)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    BulkActionButton(BulkAction action, TouchCommands& touch, NavigationSelection& navigation,
                     QObject* parent = nullptr);

    BulkAction action() const { return action_; }
    QString title() const { return title(action_); }
    QString symbolName() const { return symbolName(action_); }
    QString identifier() const { return identifier(action_); }
    bool enabled() const { return !navigation_.selectedTaskIds().isEmpty(); }

    // Complete, When, Move…, Tags, Flag, Trash.
    static QString title(BulkAction action);
    static QString symbolName(BulkAction action);
    static QString identifier(BulkAction action);

    // Does nothing while disabled.
    Q_INVOKABLE void press();

signals:
    void enabledChanged();

private:
    BulkAction action_;
    TouchCommands& touch_;
    NavigationSelection& navigation_;
    bool wasEnabled_;
};

} // namespace vorlenk
