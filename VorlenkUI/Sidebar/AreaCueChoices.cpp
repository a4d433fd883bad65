#include "VorlenkUI/Sidebar/AreaCueChoices.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Sidebar/AreaCuePicker.h"

namespace vorlenk {

AreaCueChoices::AreaCueChoices(SidebarItemCommands& items, Lookup lookup, QObject* parent)
    : QObject(parent), items_(items), lookup_(std::move(lookup)) {}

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

QString AreaCueChoices::noneSymbol() const {
    return AreaCuePicker::noneSymbol();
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
        AreaCuePicker::choose(items_, area->id, hex);
}

void AreaCueChoices::clearCue(const QString& key) {
    if (const std::optional<Area> area = lookup_(key))
        AreaCuePicker::clearCue(items_, area->id);
}

void AreaCueChoices::pickCustomCue(const QString& key, const QColor& color) {
    const std::optional<Area> area = lookup_(key);
    const std::optional<QString> hex = AreaCuePicker::hexString(color);
    if (area && hex)
        items_.setAreaCue(area->id, hex);
}

} // namespace vorlenk

#include "moc_AreaCueChoices.cpp"
