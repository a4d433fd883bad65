#include "VorlenkUI/Sidebar/AreaCueChoices.h"

#include "VorlenkUI/Commands/Actions/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Sidebar/AreaCuePicker.h"

namespace vorlenk {

AreaCueChoices::AreaCueChoices(WorkspaceActions& actions, Lookup lookup, QObject* parent)
    : QObject(parent), actions_(actions), lookup_(std::move(lookup)) {}

QString AreaCueChoices::title() const {
    return AreaCuePicker::title();
}

QString AreaCueChoices::hint() const {
    return AreaCuePicker::hint();
}

QString AreaCueChoices::customTitle() const {
    return AreaCuePicker::customTitle();
}

QString AreaCueChoices::noneTitle() const {
    return AreaCuePicker::noneTitle();
}

QVariantList AreaCueChoices::cueRows() const {
    return AreaCuePicker::swatchRows();
}

bool AreaCueChoices::cueSelected(const QString& key, const QString& hex) const {
    const std::optional<Area> area = lookup_(key);
    return area && AreaCuePicker::isSelected(area->cueColor, hex);
}

void AreaCueChoices::chooseCue(const QString& key, const QString& hex) {
    if (const std::optional<Area> area = lookup_(key))
        AreaCuePicker::choose(actions_, area->id, hex);
}

void AreaCueChoices::clearCue(const QString& key) {
    if (const std::optional<Area> area = lookup_(key))
        AreaCuePicker::clearCue(actions_, area->id);
}

void AreaCueChoices::pickCustomCue(const QString& key, const QColor& color) {
    const std::optional<Area> area = lookup_(key);
    const std::optional<QString> hex = AreaCuePicker::hexString(color);
    if (area && hex)
        actions_.sidebarItems().setAreaCue(area->id, hex);
}

} // namespace vorlenk
