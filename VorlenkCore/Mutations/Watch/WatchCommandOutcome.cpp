#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"

namespace vorlenk {

namespace {

using Skip = WatchCommandOutcome::Skip;

constexpr std::array<std::pair<Skip, const char*>, 10> names{{
    {Skip::missing, "missing"},
    {Skip::trashed, "trashed"},
    {Skip::changedSince, "changedSince"},
    {Skip::unchanged, "unchanged"},
    {Skip::notATask, "notATask"},
    {Skip::notAdjustable, "notAdjustable"},
    {Skip::notMovable, "notMovable"},
    {Skip::anchorsChanged, "anchorsChanged"},
    {Skip::ranksFrozen, "ranksFrozen"},
    {Skip::checkboxChanged, "checkboxChanged"},
}};

} // namespace

QString toRaw(Skip skip) {
    for (const auto& [value, name] : names) {
        if (value == skip)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<Skip> watchCommandSkipFromRaw(QStringView raw) {
    for (const auto& [value, name] : names) {
        if (raw == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

} // namespace vorlenk
