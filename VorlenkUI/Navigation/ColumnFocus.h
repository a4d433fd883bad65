#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace vorlenk {

// Ties the keyboard focus of one column view of one page to the window's record of the focused column,
// both ways, and puts focus back on the content list after the inline editor, a task form or a reveal
// took it away. The view reports its focus through setFocused and follows isFocused; a page that is built
// but not on screen neither claims the column nor takes focus. Main thread only.
class ColumnFocus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isFocused READ isFocused WRITE setFocused NOTIFY isFocusedChanged)

public:
    // Pauses of the refocus after editing: focus leaves, then comes back, so the list takes it afresh.
    static constexpr int refocusLeaveMilliseconds = 450;
    static constexpr int refocusReturnMilliseconds = 50;

    ColumnFocus(NavigationSelection& selection, EditorNavigation& editor, KeyboardCommands& window,
                std::optional<ViewPage> page, KeyboardColumn column, QObject* parent = nullptr);
    // For a desktop window, whose keyboard is always there.
    ColumnFocus(NavigationSelection& selection, EditorNavigation& editor, std::optional<ViewPage> page,
                KeyboardColumn column, QObject* parent = nullptr);

    // The sidebar column of a view's page, owned by `owner`.
    static ColumnFocus* sidebarOf(NavigationSelection& selection, EditorNavigation& editor, AppView view,
                                  QObject* owner) {
        return new ColumnFocus(selection, editor, ViewPage{view, std::nullopt}, KeyboardColumn::sidebar,
                               owner);
    }

    bool isFocused() const { return isFocused_; }
    // The view's own focus changed.
    void setFocused(bool focused);

    // The command layer's editing state (a task being edited or a new-task form open).
    void setEditing(bool editing);
    // The view has been shown for the first time.
    void viewShown();

    bool isRefocusPending() const { return refocus_.isActive(); }

signals:
    void isFocusedChanged();

private:
    bool pageShowing();
    bool mayTakeFocusBack() const;
    void takeFocus();
    void revealedTaskChanged();

    NavigationSelection& selection_;
    EditorNavigation& editor_;
    // None: a hardware keyboard is attached.
    const KeyboardCommands* window_;
    std::optional<ViewPage> page_;
    KeyboardColumn column_;
    bool isFocused_ = false;
    bool editing_ = false;
    std::optional<ID<TaskItem>> lastExpanded_;
    bool refocusReturning_ = false;
    QTimer refocus_;
};

} // namespace vorlenk
