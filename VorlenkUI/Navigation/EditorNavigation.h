#pragma once

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/EditorChanges.h"
#include "VorlenkUI/Navigation/Keys/KeyboardColumn.h"
#include "VorlenkUI/Navigation/Marks/PageTransient.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <optional>

namespace vorlenk {

// What is being edited in a window and how its rows move: the inline editor and the subtask focused in it,
// the task page pushed, the column the keyboard works in, the popovers and sheets shown, the row motions,
// and each page's copy of that transient state. Main thread only.
class EditorNavigation {
public:
    virtual ~EditorNavigation() = default;

    // Tells the changes of the open editor, its focused subtask and the keyboard's column.
    virtual EditorChanges& editorChanges() = 0;

    // The task open in the inline editor.
    virtual std::optional<ID<TaskItem>> expandedTaskId() const = 0;
    virtual void setExpandedTaskId(std::optional<ID<TaskItem>> id) = 0;
    // The subtask focused inside the inline editor.
    virtual std::optional<ID<TaskItem>> focusedSubtaskId() const = 0;
    virtual void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) = 0;
    // The column the keyboard works in (none: the content column).
    virtual std::optional<KeyboardColumn> focusedColumn() const = 0;
    virtual void setFocusedColumn(std::optional<KeyboardColumn> column) = 0;

    // Pushes the task's own page, remembering the view and item it was opened from.
    virtual void openTaskView(const ID<TaskItem>& id) = 0;
    // The task whose own page is pushed (none: no task page), and where its next new subtask goes.
    virtual std::optional<ID<TaskItem>> openTaskViewId() const = 0;
    virtual void setTaskViewInsertion(std::optional<RankPosition<ID<TaskItem>>> position) = 0;

    virtual PresentationStore& presentation() = 0;
    virtual const PresentationStore& presentation() const = 0;
    virtual RowMotionStore& motion() = 0;
    // The page's copy of the window's transient state, made on first use and kept for the window's life.
    virtual PageTransient& transient(const ViewPage& page) = 0;
};

} // namespace vorlenk
