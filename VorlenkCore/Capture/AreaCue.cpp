#include "VorlenkCore/Capture/AreaCue.h"

#include "Platform/Text/TextBlanks.h"

#include <algorithm>

namespace vorlenk {

namespace {

bool isAsciiHex(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isSixHexDigits(QStringView text) {
    // Checked per UTF-16 unit: a combining mark or any non-ASCII unit fails, so counting units is
    // the same as counting characters here.
    return text.size() == 6 && std::all_of(text.begin(), text.end(), isAsciiHex);
}

} // namespace

bool AreaCue::isCueHex(QStringView text) {
    return text.size() == 7 && text.front() == QLatin1Char('#') && isSixHexDigits(text.sliced(1));
}

std::optional<QString> AreaCue::normalised(QStringView text) {
    text = trimmedBlanks(text);
    if (text.startsWith(QLatin1Char('#'))) {
        text = text.sliced(1);
    }
    if (!isSixHexDigits(text)) {
        return std::nullopt;
    }
    return QLatin1Char('#') + text.toString().toUpper();
}

std::optional<QString> AreaCue::color(const Target& target, const ProjectLookup& project,
                                      const AreaLookup& area) {
    std::optional<ID<Area>> areaId;
    if (const auto* areaTarget = std::get_if<Target::AreaTarget>(&target.value)) {
        areaId = areaTarget->id;
    } else if (const auto* projectTarget = std::get_if<Target::ProjectTarget>(&target.value)) {
        const std::optional<Project> found = project(projectTarget->id);
        if (found) {
            areaId = found->areaId;
        }
    }
    if (!areaId) {
        return std::nullopt;
    }
    const std::optional<Area> found = area(*areaId);
    if (!found || !found->cueColor || !isCueHex(*found->cueColor)) {
        return std::nullopt;
    }
    return found->cueColor;
}

std::optional<QString> AreaCue::color(const Target& target, const std::vector<Project>& projects,
                                      const std::vector<Area>& areas) {
    return color(
        target,
        [&projects](const ID<Project>& id) -> std::optional<Project> {
            const auto it = std::find_if(projects.begin(), projects.end(),
                                         [&id](const Project& p) { return p.id == id; });
            return it == projects.end() ? std::nullopt : std::optional<Project>(*it);
        },
        [&areas](const ID<Area>& id) -> std::optional<Area> {
            const auto it =
                std::find_if(areas.begin(), areas.end(), [&id](const Area& a) { return a.id == id; });
            return it == areas.end() ? std::nullopt : std::optional<Area>(*it);
        });
}

} // namespace vorlenk
