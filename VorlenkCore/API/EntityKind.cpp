#include "VorlenkCore/API/EntityKind.h"

namespace vorlenk {

namespace {
constexpr std::array<const char*, 8> rawKinds{"areas", "projects",  "tags",        "collections",
                                              "tasks", "reminders", "recurrences", "plans"};
}

QString toRaw(EntityKind kind) {
    return QString::fromLatin1(rawKinds[static_cast<size_t>(kind)]);
}

std::optional<EntityKind> entityKindFromRaw(const QString& raw) {
    for (size_t i = 0; i < rawKinds.size(); ++i) {
        if (raw == QLatin1String(rawKinds[i])) {
            return static_cast<EntityKind>(i);
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
