#include "VorlenkUI/Shell/Window/AddControl.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/AddControlCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <algorithm>

namespace vorlenk {

AddControl::AddControl(WorkspaceStore& store, NavigationStore& navigation, AddControlCommands& addControl,
                       CreationCommands& creation, QObject* parent)
    : QObject(parent), store_(store), navigation_(navigation), addControl_(addControl), creation_(creation) {
    for (auto signal : {&SelectionChanges::shownViewChanged, &SelectionChanges::selectionsChanged,
                        &SelectionChanges::collapsesColumnsChanged, &SelectionChanges::isSelectingChanged,
                        &SelectionChanges::isSelectingProjectsChanged})
        connect(&navigation.selectionChanges(), signal, this, &AddControl::refresh);
    for (auto signal : {&NavigationStore::taskViewIdChanged, &NavigationStore::compactColumnsChanged})
        connect(&navigation, signal, this, &AddControl::refresh);
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, &AddControl::refresh);
    PresentationStore& presentation = navigation.presentation();
    connect(&presentation, &PresentationStore::activePopoverChanged, this, &AddControl::takesDragsChanged);
    connect(&presentation, &PresentationStore::pickerSurfaceOpenChanged, this,
            &AddControl::takesDragsChanged);
    refresh();
}

bool AddControl::takesDrags() const {
    const PresentationStore& presentation = navigation_.presentation();
    return !presentation.activePopover() && !presentation.pickerSurfaceOpen();
}

void AddControl::setShowQuickEntry(std::function<void()> show) {
    showQuickEntry_ = std::move(show);
    emit changed();
}

void AddControl::refresh() {
    if (!onScreen_) {
        stale_ = true;
        return;
    }
    follow();
}

void AddControl::setOnScreen(bool onScreen) {
    if (onScreen_ == onScreen)
        return;
    onScreen_ = onScreen;
    if (onScreen_ && stale_)
        follow();
}

void AddControl::follow() {
    stale_ = false;
    std::optional<AddControlPlan> plan = addControl_.addControlPlan();
    if (plan == plan_)
        return;
    plan_ = std::move(plan);
    emit changed();
}

QString AddControl::tapTitle() const {
    return plan_ ? addCommandTitle(plan_->tap) : QString();
}

QString AddControl::tapSymbol() const {
    return plan_ ? addCommandSymbol(plan_->tap) : QString();
}

QString AddControl::accessibleName() const {
    return plan_ ? addCommandTitle(plan_->tap) : uiText("add.button", "Add");
}

QString AddControl::accessibleDescription() const {
    return uiText("add.button.help", "Press the menu key for more ways to add");
}

QString AddControl::menuTitle() const {
    return uiText("add.menu", "Add");
}

std::vector<AddCommand> AddControl::menuCommands() const {
    std::vector<AddCommand> commands;
    if (!plan_)
        return commands;
    for (const AddCommand command : plan_->menu)
        if (command != AddCommand::inboxTask || showQuickEntry_)
            commands.push_back(command);
    return commands;
}

QVariantList AddControl::entries() const {
    QVariantList shown;
    for (const AddCommand command : menuCommands())
        shown << QVariantMap{
            {QStringLiteral("command"), toRaw(command)},
            {QStringLiteral("title"), addCommandTitle(command)},
            {QStringLiteral("subtitle"), addCommandSubtitle(command).value_or(QString())},
            {QStringLiteral("symbol"), addCommandSymbol(command)},
            {QStringLiteral("identifier"), addCommandAccessibilityIdentifier(command)},
        };
    return shown;
}

void AddControl::tap() {
    follow();
    if (plan_)
        runCommand(plan_->tap);
}

bool AddControl::run(const QString& raw) {
    follow();
    const std::optional<AddCommand> command = addCommandFromRaw(raw);
    const std::vector<AddCommand> offered = menuCommands();
    if (!command || std::ranges::find(offered, *command) == offered.end())
        return false;
    runCommand(*command);
    return true;
}

void AddControl::runCommand(AddCommand command) {
    // The window has no new-task form to seed: New Task opens an empty row at the end of the page.
    if (command == AddCommand::newTask) {
        if (creation_.canCreateTask())
            creation_.newTask(NewTaskPlacement{NewTaskPlacement::End{}});
        return;
    }
    if (!addControl_.runAddCommand(command) && command == AddCommand::inboxTask && showQuickEntry_)
        showQuickEntry_();
}

} // namespace vorlenk

#include "moc_AddControl.cpp"
