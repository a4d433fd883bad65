#include "VorlenkCore/Gtd/Ring/RingState.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(RingState state) {
    switch (state) {
    case RingState::done:
        return QStringLiteral("done");
    case RingState::overdue:
        return QStringLiteral("overdue");
    case RingState::dueSoon:
        return QStringLiteral("dueSoon");
    case RingState::plain:
        return QStringLiteral("plain");
    }
    return {};
}

std::optional<RingState> ringStateFromRaw(QStringView raw) {
    for (const RingState state : allRingStates) {
        if (raw == toRaw(state)) {
            return state;
        }
    }
    return std::nullopt;
}

size_t qHash(RingState state, size_t seed) {
    return ::qHash(int(state), seed);
}

RingState JsonCodec<RingState>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto state = ringStateFromRaw(text)) {
        return *state;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a ring state: %1").arg(text));
}

} // namespace vorlenk
