#pragma once

#include "VorlenkUI/Navigation/Presentation/PendingDialog.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

class WorkspaceActions;
class WorkspaceStore;
struct Calendar;

// The window's confirmation dialog: turns the confirmation a command parked in the window's presentation
// store into a title, a message and a row of buttons, and hands the chosen button back to the command
// layer. Closing it without a button cancels it, except a repeat move, which then applies to the one
// occurrence. Main thread only.
class WorkspaceDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariantList buttons READ buttonEntries NOTIFY changed)
    // The button Return presses: the first one offered that is not Cancel; -1 when there is none.
    Q_PROPERTY(int defaultButton READ defaultButton NOTIFY changed)

public:
    // What a button asks the command layer to do with the dialog's payload.
    enum class Choice {
        cancel,
        relocateTasksFirst,
        moveEverythingToTrash,
        keepContents,
        deleteContents,
        allOccurrences,
        thisOccurrence,
        deletePermanently,
        emptyTrash,
        completeRemaining,
        deleteRemaining,
        completeSubtasksToo,
        moveSubtasksToList,
        trashOpenSubtasks,
        deleteTag,
        deleteCollection,
        shiftSchedule,
        justThisOne,
    };
    enum class Role { none, destructive, cancel };
    struct Button {
        QString title;
        Role role = Role::none;
        Choice choice = Choice::cancel;
        bool operator==(const Button&) const = default;
    };

    explicit WorkspaceDialogs(WorkspaceActions& actions, QObject* parent = nullptr);

    static QString title(const PendingDialog& dialog, const WorkspaceStore& store);
    static QString message(const PendingDialog& dialog, const WorkspaceStore& store,
                           const Calendar& calendar);
    static std::vector<Button> buttons(const PendingDialog& dialog);
    // Tasks among the ids with at least one subtask not completed.
    static qint64 tasksWithOpenSubtasks(const std::vector<ID<TaskItem>>& ids, const WorkspaceStore& store);

    bool presented() const { return pending().has_value(); }
    QString title() const;
    QString message() const;
    // One entry per button: title, role ("none", "destructive", "cancel").
    QVariantList buttonEntries() const;

    int defaultButton() const;

    // Whether the buttons, of those natural widths side by side `spacing` apart, run past `available`:
    // then they stand one under another, each as wide as the dialog, as a desktop alert's long answers do.
    Q_INVOKABLE static bool stacksButtons(const QVariantList& widths, double spacing, double available);

    // The button at that position of the pending dialog.
    Q_INVOKABLE void choose(int index);
    // Return in the dialog: its default button, where it has one.
    Q_INVOKABLE void chooseDefault() { choose(defaultButton()); }
    // The dialog was closed without a button.
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    const std::optional<PendingDialog>& pending() const;
    void perform(const PendingDialog& dialog, Choice choice);

    WorkspaceActions& actions_;
};

} // namespace vorlenk
