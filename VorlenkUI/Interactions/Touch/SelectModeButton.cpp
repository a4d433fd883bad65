#include "VorlenkUI/Interactions/Touch/SelectModeButton.h"

namespace vorlenk {

SelectModeButton::SelectModeButton(NavigationSelection& selection, EditorNavigation& editor, QObject* parent)
    : QObject(parent), selection_(selection), editor_(editor) {
    connect(&selection_.selectionChanges(), &SelectionChanges::isSelectingChanged, this,
            &SelectModeButton::labelChanged);
}

bool SelectModeButton::isOffered(const NavigationSelection& selection) {
    switch (selection.shownView()) {
    case AppView::lists:
    case AppView::forecast:
    case AppView::trash:
        return true;
    case AppView::tags:
    case AppView::collections:
        return selection.currentItem().has_value();
    case AppView::review:
    case AppView::logbook:
        return false;
    }
    return false;
}

bool SelectModeButton::isShown(const NavigationSelection& selection) {
    if (!selection.isSelecting() && selection.collapsesColumns())
        return false;
    return isOffered(selection);
}

void SelectModeButton::press() {
    selection_.setSelecting(!selection_.isSelecting());
    if (selection_.isSelecting())
        editor_.setExpandedTaskId(std::nullopt);
}

} // namespace vorlenk

#include "moc_SelectModeButton.cpp"
