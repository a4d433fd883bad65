/*
 * Holds a confirmation as one of a closed set of cases, each a small struct with the data kept for
 * its question: ids, a date edit, or a bare count. The cases and the wrapper compare by value,
 * which is what lets PresentationStore tell a new dialog from the one already pending.
 */
#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Presentation/DateScopeEdit.h"

#include <variant>
#include <vector>

namespace vorlenk {

// A confirmation the window asks for; the command that raised it answers it.
struct PendingDialog {
    struct DeleteProject {
        ID<Project> id;
        bool operator==(const DeleteProject&) const = default;
    };
    struct DeleteArea {
        ID<Area> id;
        bool operator==(const DeleteArea&) const = default;
    };
    struct TrashRecurring {
        std::vector<ID<TaskItem>> ids;
        bool operator==(const TrashRecurring&) const = default;
    };
    // Keeps a number only, so which items it counts can't be read back from the dialog.
    struct DeletePermanently {
        qint64 count = 0;
        bool operator==(const DeletePermanently&) const = default;
    };
    struct EmptyTrash {
        qint64 count = 0;
        bool operator==(const EmptyTrash&) const = default;
    };
    struct CompleteProject {
        ID<Project> id;
        bool operator==(const CompleteProject&) const = default;
    };
    // The tasks the user asked to complete, some with open subtasks.
    struct CompleteTasks {
        std::vector<ID<TaskItem>> ids;
        bool operator==(const CompleteTasks&) const = default;
    };
    struct DeleteTag {
        ID<Tag> id;
        bool operator==(const DeleteTag&) const = default;
    };
    struct DeleteCollection {
        ID<TaskCollection> id;
        bool operator==(const DeleteCollection&) const = default;
    };
    struct MoveRepeat {
        DateScopeEdit edit;
        bool operator==(const MoveRepeat&) const = default;
    };

    // There is no case for nothing pending; PresentationStore expresses that with an empty
    // optional around the whole dialog.
    std::variant<DeleteProject, DeleteArea, TrashRecurring, DeletePermanently, EmptyTrash, CompleteProject,
                 CompleteTasks, DeleteTag, DeleteCollection, MoveRepeat>
        value;

    // Null when another case is held. The pointer leads into this dialog, so it must not be used
    // after the dialog is destroyed or value takes another case.
    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

    bool operator==(const PendingDialog&) const = default;
};

} // namespace vorlenk
