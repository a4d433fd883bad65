#include "VorlenkUI/Sidebar/AreaCuePicker.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Design/ColorSwatch.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPalette>
#include <cmath>

namespace vorlenk {

std::vector<QStringList> AreaCuePicker::rows(const QStringList& palette) {
    std::vector<QStringList> rows;
    for (qsizetype start = 0; start < palette.size(); start += swatchesPerRow)
        rows.push_back(palette.mid(start, swatchesPerRow));
    return rows;
}

QVariantList AreaCuePicker::swatchRows() {
    QVariantList out;
    for (const QStringList& row : rows(ColorSwatch::palette())) {
        QVariantList cells;
        for (const QString& hex : row)
            cells << QVariantMap{{QStringLiteral("hex"), hex},
                                 {QStringLiteral("identifier"), swatchIdentifier(hex)},
                                 {QStringLiteral("check"), ColorSwatch::checkmarkInk(hex, QPalette())}};
        out << QVariant(cells);
    }
    return out;
}

QString AreaCuePicker::title() {
    return uiText("area.cue.title", "Cue Colour");
}

QString AreaCuePicker::hint() {
    return uiText("area.cue.hint",
                  "A soft hint of this colour while you’re in this area or one of its projects.");
}

QString AreaCuePicker::customTitle() {
    return uiText("area.cue.custom", "Custom");
}

QString AreaCuePicker::noneTitle() {
    return uiText("area.cue.none", "No Cue");
}

QString AreaCuePicker::noneSymbol() {
    return QStringLiteral("slash.circle");
}

bool AreaCuePicker::isSelected(const std::optional<QString>& cue, const QString& hex) {
    return cue && cue->compare(hex, Qt::CaseInsensitive) == 0;
}

QColor AreaCuePicker::wellColor(const std::optional<QString>& cue, const QColor& accent) {
    if (cue)
        if (const std::optional<QColor> parsed = HexColor::parse(*cue))
            return *parsed;
    return accent;
}

std::optional<QString> AreaCuePicker::hexString(const QColor& color) {
    if (!color.isValid())
        return std::nullopt;
    const QColor rgb = color.toRgb();
    const auto component = [](double value) { return int(std::round(std::clamp(value, 0.0, 1.0) * 255)); };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void AreaCuePicker::choose(SidebarItemCommands& items, const ID<Area>& area, const QString& hex) {
    items.setAreaCue(area, hex);
}

void AreaCuePicker::clearCue(SidebarItemCommands& items, const ID<Area>& area) {
    items.setAreaCue(area, std::nullopt);
}

} // namespace vorlenk
