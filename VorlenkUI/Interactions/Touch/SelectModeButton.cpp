#include "VorlenkUI/Interactions/Touch/SelectModeButton.h"

namespace vorlenk {

SelectModeButton::SelectModeButton(NavigationStore& navigation, QObject* parent)
    : QObject(parent), navigation_(navigation) {
    connect(&navigation_, &NavigationStore::isSelectingChanged, this, &SelectModeButton::labelChanged);
}

void SelectModeButton::press() {
    navigation_.setSelecting(!navigation_.isSelecting());
    if (navigation_.isSelecting())
        navigation_.setExpandedTaskId(std::nullopt);
}

} // namespace vorlenk

#include "moc_SelectModeButton.cpp"
