#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The five choices of the filter bar's view menu, in menu order.
enum class ViewFilter { all, available, remaining, otherPeople, completed };

inline constexpr std::array<ViewFilter, 5> allViewFilters{ViewFilter::all, ViewFilter::available,
                                                          ViewFilter::remaining, ViewFilter::otherPeople,
                                                          ViewFilter::completed};

QString toRaw(ViewFilter filter);
// Exact, case-sensitive match of a raw text.
std::optional<ViewFilter> viewFilterFromRaw(QStringView raw);

// On its own a view filter is its raw text; any other text fails.
template <> struct JsonCodec<ViewFilter> {
    static JsonValue encode(ViewFilter filter) { return toRaw(filter); }
    static ViewFilter decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
