#pragma once

#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Mutations/ProjectPatch.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <QString>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace vorlenk::test {

// The random edits the property tests make through the real handler, one place for every kind of
// mutation they draw. A test lists the kinds it draws from, a kind twice to draw it more often and
// `own` for a step the test takes itself (a window change, nothing at all); it hands in how to pick a
// task, a project or a day of its workspace and how a new task looks. Each kind draws its values from
// the test's generator in one fixed order, so a seed keeps naming the same run of edits: a new kind
// added here reaches every test that lists it.
class RandomMutations {
public:
    enum class Kind {
        own,
        create,
        complete,
        rename,
        assignToProject,
        assignToArea,
        setTags,
        nest,
        detach,
        setStatus,
        reorder,
        trash,
        undo,
        redo,
        setDue,
        setStartOrDue,
        setStart,
        flag,
        updateProject,
        deleteTasks,
        sweep,
        // Two tasks given one tag.
        tagTwo,
        createTag,
        setTagParent,
        trashProject,
        moveProjects,
        completeProject,
        createProject,
    };

    // A yes or no drawn from `sides` faces: yes on 0, or yes on anything but 0.
    struct Odds {
        int sides = 2;
        bool yesOnZero = true;
    };

    struct Workspace {
        std::function<ID<TaskItem>()> anyTask;
        // A task that may take subtasks; anyTask() when the test has no such rule.
        std::function<ID<TaskItem>()> anyParent{};
        std::function<ID<Project>()> anyProject{};
        std::function<ID<Area>()> anyArea{};
        // The project whose list reorder moves a task to the start of; anyProject() when absent.
        std::function<ID<Project>()> reorderProject{};
        // A deadline or start day, none to clear it.
        std::function<std::optional<DayDate>()> anyDay{};
        // A start day for setStart, drawn after its task.
        std::function<DayDate()> anyStart{};
        // A new task, its identifier fresh: drawn as the test's workspace wants it.
        std::function<TaskItem()> newTask{};
        std::vector<ID<Tag>> tags{};
        std::function<ID<Tag>()> anyTag{};
        // A new tag or project, drawn as the test's workspace wants it.
        std::function<Tag()> newTag{};
        std::function<Project()> newProject{};
        // The area projects move into; none when absent, else none on one draw of two.
        std::function<ID<Area>()> moveToArea{};
        Odds completes{3, false};
        Odds flags{3, false};
        // Whether a reorder moves to the start of the list (yes) or after another task.
        std::optional<Odds> reorderAtStart{};
    };

    RandomMutations(std::mt19937& random, MutationHandling& handler, UndoManager* undo,
                    std::vector<Kind> menu, Workspace workspace)
        : random_(random), handler_(handler), undo_(undo), menu_(std::move(menu)),
          workspace_(std::move(workspace)) {
        if (!workspace_.anyParent)
            workspace_.anyParent = workspace_.anyTask;
        if (!workspace_.reorderProject)
            workspace_.reorderProject = workspace_.anyProject;
    }

    int pick(int count) { return int(random_() % unsigned(count)); }
    bool draw(Odds odds) { return odds.yesOnZero ? pick(odds.sides) == 0 : pick(odds.sides) != 0; }

    // The place in the menu of the next step.
    int next() { return pick(int(menu_.size())); }
    Kind kind(int place) const { return menu_[size_t(place)]; }

    // Makes the edit at that place of the menu; false for a step of the test's own. A change the
    // workspace refuses throws, as the handler does.
    bool apply(int place, int step) {
        const Workspace& w = workspace_;
        const auto anyTask = [&] { return w.anyTask(); };
        switch (kind(place)) {
        case Kind::own:
            return false;
        case Kind::create:
            handler_.apply(Mutation::CreateTask{w.newTask(), std::nullopt});
            break;
        case Kind::complete:
            handler_.apply(Mutation::SetCompleted{{anyTask()}, draw(w.completes)});
            break;
        case Kind::rename:
            handler_.apply(Mutation::RenameTask{anyTask(), QStringLiteral("title %1").arg(step)});
            break;
        case Kind::assignToProject:
            handler_.apply(Mutation::AssignToProject{{anyTask()}, w.anyProject()});
            break;
        case Kind::assignToArea:
            handler_.apply(Mutation::AssignToArea{{anyTask()}, w.anyArea()});
            break;
        case Kind::setTags:
            handler_.apply(Mutation::SetTags{{anyTask()}, pick(2) ? w.tags : std::vector<ID<Tag>>{}});
            break;
        case Kind::nest:
            handler_.apply(
                Mutation::NestTasks{{anyTask()}, w.anyParent(), RankPosition<ID<TaskItem>>::end()});
            break;
        case Kind::detach:
            handler_.apply(Mutation::DetachTasks{{anyTask()}, GtdStatus::anytime, std::nullopt});
            break;
        case Kind::setStatus:
            handler_.apply(Mutation::SetStatus{{anyTask()}, allGtdStatuses[size_t(pick(6))]});
            break;
        case Kind::reorder:
            if (w.reorderAtStart) {
                const Odds atStart = *w.reorderAtStart;
                handler_.apply(Mutation::ReorderTasks{{anyTask()},
                                                      ContainerKey::project(w.reorderProject()),
                                                      draw(atStart)
                                                          ? RankPosition<ID<TaskItem>>::start()
                                                          : RankPosition<ID<TaskItem>>::after(anyTask()),
                                                      {}});
            } else {
                handler_.apply(Mutation::ReorderTasks{{anyTask()},
                                                      ContainerKey::project(w.reorderProject()),
                                                      RankPosition<ID<TaskItem>>::start(),
                                                      {}});
            }
            break;
        case Kind::trash:
            handler_.apply(
                Mutation::TrashTasks{{anyTask()}, TrashScope::thisTask, pick(2) == 0, std::nullopt});
            break;
        case Kind::undo:
            if (undo_ && undo_->canUndo())
                undo_->undo();
            break;
        case Kind::redo:
            if (undo_ && undo_->canRedo())
                undo_->redo();
            break;
        case Kind::setDue: {
            const std::optional<DayDate> due = w.anyDay();
            handler_.apply(Mutation::SetDates{{anyTask()}, {}, FieldChange<DayDate>::set(due)});
            break;
        }
        case Kind::setStartOrDue: {
            const std::optional<DayDate> day = w.anyDay();
            if (pick(2) == 0)
                handler_.apply(Mutation::SetDates{{anyTask()}, {}, FieldChange<DayDate>::set(day)});
            else
                handler_.apply(Mutation::SetDates{{anyTask()}, FieldChange<DayDate>::set(day), {}});
            break;
        }
        case Kind::setStart:
            handler_.apply(Mutation::SetDates{
                {anyTask()}, FieldChange<DayDate>::set(w.anyStart()), FieldChange<DayDate>::unchanged()});
            break;
        case Kind::flag:
            handler_.apply(Mutation::SetFlagged{{anyTask()}, draw(w.flags)});
            break;
        case Kind::updateProject: {
            // A project's own record changes.
            ProjectPatch patch;
            patch.isSomedayMaybe = pick(2) == 0;
            handler_.apply(Mutation::UpdateProject{w.anyProject(), patch});
            break;
        }
        case Kind::deleteTasks:
            handler_.apply(Mutation::DeleteTasks{{anyTask()}});
            break;
        case Kind::sweep:
            handler_.apply(Mutation::SweepToLogbook{{{anyTask(), anyTask()}, {}}});
            break;
        case Kind::tagTwo:
            handler_.apply(Mutation::SetTags{{anyTask(), anyTask()}, {w.anyTag()}});
            break;
        case Kind::createTag:
            handler_.apply(Mutation::CreateTag{w.newTag()});
            break;
        case Kind::setTagParent:
            handler_.apply(
                Mutation::SetTagParent{w.anyTag(), pick(2) ? std::optional(w.anyTag()) : std::nullopt});
            break;
        case Kind::trashProject:
            handler_.apply(Mutation::TrashProject{
                w.anyProject(), pick(2) ? TrashContents::trash : TrashContents::keep, std::nullopt});
            break;
        case Kind::moveProjects: {
            const ID<Project> project = w.anyProject();
            handler_.apply(Mutation::MoveProjects{
                {project}, w.moveToArea && pick(2) ? std::optional(w.moveToArea()) : std::nullopt});
            break;
        }
        case Kind::completeProject:
            handler_.apply(Mutation::CompleteProject{w.anyProject(), RemainingTasks::complete});
            break;
        case Kind::createProject:
            handler_.apply(Mutation::CreateProject{w.newProject()});
            break;
        }
        return true;
    }

private:
    std::mt19937& random_;
    MutationHandling& handler_;
    UndoManager* undo_;
    std::vector<Kind> menu_;
    Workspace workspace_;
};

} // namespace vorlenk::test
