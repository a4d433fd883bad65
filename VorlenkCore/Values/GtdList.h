#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The seven GTD lists, in the order they are shown wherever all of them are listed.
enum class GtdList { inbox, today, upcoming, anytime, someday, waitingFor, delegated };

inline constexpr std::array<GtdList, 7> allGtdLists{GtdList::inbox,    GtdList::today,   GtdList::upcoming,
                                                    GtdList::anytime,  GtdList::someday, GtdList::waitingFor,
                                                    GtdList::delegated};

// The stored and exchanged names: "inbox", "today", "scheduled", "anytime", "someday_maybe",
// "waiting_for", "delegated" (Upcoming travels as "scheduled").
QString toRaw(GtdList list);
// Exact, case-sensitive match of one of the seven raw texts.
std::optional<GtdList> gtdListFromRaw(QStringView raw);

// The status that placing a task into the list means; none for Upcoming, a list by date only.
std::optional<GtdStatus> statusOf(GtdList list);

size_t qHash(GtdList list, size_t seed = 0);

template <> struct JsonCodec<GtdList> {
    static JsonValue encode(GtdList list) { return toRaw(list); }
    static GtdList decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
