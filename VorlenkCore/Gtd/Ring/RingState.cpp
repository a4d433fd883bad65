/*
 * Converts ring states to text and back over a single table, which serves both the JSON encoding
 * and its strict decoding. A new state needs a row here as well as an entry in allRingStates.
 */
#include "VorlenkCore/Gtd/Ring/RingState.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<RingState, 4> ringStateTexts{{
    {RingState::done, u"done"},
    {RingState::overdue, u"overdue"},
    {RingState::dueSoon, u"dueSoon"},
    {RingState::plain, u"plain"},
}};

} // namespace

QString toRaw(RingState state) {
    return rawOf(ringStateTexts, state);
}

std::optional<RingState> ringStateFromRaw(QStringView raw) {
    return fromRawOf(ringStateTexts, raw);
}

size_t qHash(RingState state, size_t seed) {
    return ::qHash(int(state), seed);
}

// A value that is no string fails in the string codec first; an unknown text such as "Done"
// reaches the throw below, with the same path.
RingState JsonCodec<RingState>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto state = ringStateFromRaw(text)) {
        return *state;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a ring state: %1").arg(text));
}

} // namespace vorlenk
