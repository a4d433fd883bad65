#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// How urgent a task's completion ring looks, or that the task is done.
enum class RingState { done, overdue, dueSoon, plain };

inline constexpr std::array<RingState, 4> allRingStates{RingState::done, RingState::overdue,
                                                        RingState::dueSoon, RingState::plain};

// The case name: "done", "overdue", "dueSoon", "plain".
QString toRaw(RingState state);
// Exact, case-sensitive match of one of the four raw texts.
std::optional<RingState> ringStateFromRaw(QStringView raw);

size_t qHash(RingState state, size_t seed = 0);

// One JSON string holding the raw text; any other text fails as invalid.
template <> struct JsonCodec<RingState> {
    static JsonValue encode(RingState state) { return toRaw(state); }
    static RingState decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
