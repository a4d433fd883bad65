#pragma once

#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Navigation/Presentation/CollectionEditorTarget.h"
#include "VorlenkUI/Navigation/Presentation/DatesSheetTarget.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/Navigation/Presentation/FilterPickerKind.h"
#include "VorlenkUI/Navigation/Presentation/MoveSheetTargets.h"
#include "VorlenkUI/Navigation/Presentation/PendingDialog.h"
#include "VorlenkUI/Navigation/Presentation/PlanEditorTarget.h"
#include "VorlenkUI/Navigation/Presentation/ProjectDetailsTarget.h"

#include <QObject>
#include <functional>
#include <optional>

namespace vorlenk {

// What a window presents over its pages: the one editor popover, the picker surface, a filter picker,
// the sheets, the pending confirmation and the shortcuts sheet. Commands and views open a thing by
// assigning it and close it by assigning none; the store never clears a field itself and keeps no rule
// between fields. Every setter notifies only on a real change. Main thread only.
class PresentationStore : public QObject {
    Q_OBJECT

public:
    explicit PresentationStore(QObject* parent = nullptr) : QObject(parent) {}

    const std::optional<EditorPopover>& activePopover() const { return activePopover_; }
    // Calls transientDidChange after every assignment, changed or not.
    void setActivePopover(std::optional<EditorPopover> popover);

    bool pickerSurfaceOpen() const { return pickerSurfaceOpen_; }
    void setPickerSurfaceOpen(bool open);

    const std::optional<FilterPickerKind>& openFilterPicker() const { return openFilterPicker_; }
    // Calls transientDidChange after every assignment, changed or not.
    void setOpenFilterPicker(std::optional<FilterPickerKind> kind);

    const std::optional<MoveSheetTargets>& moveSheetTargets() const { return moveSheetTargets_; }
    void setMoveSheetTargets(std::optional<MoveSheetTargets> targets);

    // The tasks the desktop's searchable "Move to" list is open for.
    const std::optional<MoveSheetTargets>& movePickerTargets() const { return movePickerTargets_; }
    void setMovePickerTargets(std::optional<MoveSheetTargets> targets);

    const std::optional<DatesSheetTarget>& datesSheetTarget() const { return datesSheetTarget_; }
    void setDatesSheetTarget(std::optional<DatesSheetTarget> target);

    const std::optional<ProjectDetailsTarget>& projectDetailsSheet() const { return projectDetailsSheet_; }
    void setProjectDetailsSheet(std::optional<ProjectDetailsTarget> target);

    const std::optional<PlanEditorTarget>& planEditor() const { return planEditor_; }
    void setPlanEditor(std::optional<PlanEditorTarget> target);

    const std::optional<ID<Plan>>& planPendingDeletion() const { return planPendingDeletion_; }
    void setPlanPendingDeletion(std::optional<ID<Plan>> id);

    // The project whose logged tasks its page shows.
    const std::optional<ID<Project>>& loggedTasksShownFor() const { return loggedTasksShownFor_; }
    void setLoggedTasksShownFor(std::optional<ID<Project>> id);

    const std::optional<PendingDialog>& pendingDialog() const { return pendingDialog_; }
    void setPendingDialog(std::optional<PendingDialog> dialog);

    const std::optional<CollectionEditorTarget>& collectionEditor() const { return collectionEditor_; }
    void setCollectionEditor(std::optional<CollectionEditorTarget> target);

    bool keyboardShortcutsPresented() const { return keyboardShortcutsPresented_; }
    void setKeyboardShortcutsPresented(bool presented);

    // Set once by the window's navigation store; runs synchronously after the value is stored.
    void setTransientDidChange(std::function<void()> callback) { transientDidChange_ = std::move(callback); }

signals:
    void activePopoverChanged();
    void pickerSurfaceOpenChanged();
    void openFilterPickerChanged();
    void moveSheetTargetsChanged();
    void movePickerTargetsChanged();
    void datesSheetTargetChanged();
    void projectDetailsSheetChanged();
    void planEditorChanged();
    void planPendingDeletionChanged();
    void loggedTasksShownForChanged();
    void pendingDialogChanged();
    void collectionEditorChanged();
    void keyboardShortcutsPresentedChanged();

private:
    template <class T> bool assign(T& field, T value, void (PresentationStore::*changed)());
    void transientChanged();

    std::optional<EditorPopover> activePopover_;
    bool pickerSurfaceOpen_ = false;
    std::optional<FilterPickerKind> openFilterPicker_;
    std::optional<MoveSheetTargets> moveSheetTargets_;
    std::optional<MoveSheetTargets> movePickerTargets_;
    std::optional<DatesSheetTarget> datesSheetTarget_;
    std::optional<ProjectDetailsTarget> projectDetailsSheet_;
    std::optional<PlanEditorTarget> planEditor_;
    std::optional<ID<Plan>> planPendingDeletion_;
    std::optional<ID<Project>> loggedTasksShownFor_;
    std::optional<PendingDialog> pendingDialog_;
    std::optional<CollectionEditorTarget> collectionEditor_;
    bool keyboardShortcutsPresented_ = false;
    std::function<void()> transientDidChange_;
};

} // namespace vorlenk
