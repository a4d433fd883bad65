#include "VorlenkCore/Wire/WireMapping.h"

namespace vorlenk {

std::optional<DayDate> WireMapping::day(const std::optional<QString>& text) {
    if (!text || text->size() < 10) {
        return std::nullopt;
    }
    // The ten characters are cut before blanks are trimmed, so a leading blank spoils the day.
    return DayDate::fromText(QStringView(*text).left(10));
}

std::optional<QString> WireMapping::wireDay(const std::optional<DayDate>& day) {
    if (!day) {
        return std::nullopt;
    }
    return day->description();
}

} // namespace vorlenk
