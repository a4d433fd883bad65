#include "VorlenkUI/Sidebar/AreaCuePicker.h"

#include "VorlenkUI/Commands/WorkspaceActions.h"
#include "VorlenkUI/Design/HexColor.h"

#include <cmath>

namespace vorlenk {

std::vector<QStringList> AreaCuePicker::rows(const QStringList& palette) {
    std::vector<QStringList> rows;
    for (qsizetype start = 0; start < palette.size(); start += swatchesPerRow)
        rows.push_back(palette.mid(start, swatchesPerRow));
    return rows;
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

void AreaCuePicker::choose(WorkspaceActions& actions, const ID<Area>& area, const QString& hex) {
    actions.setAreaCue(area, hex);
}

void AreaCuePicker::clearCue(WorkspaceActions& actions, const ID<Area>& area) {
    actions.setAreaCue(area, std::nullopt);
}

} // namespace vorlenk
