#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The texts of an enumeration's cases as one constant table, each case beside its text, so that a case's
// text and the case a text names are read from the same place and cannot drift apart:
//
//     constexpr RawTable<GtdList, 2> gtdListTexts{{{GtdList::inbox, u"inbox"}, {GtdList::today, u"today"}}};
//     QString toRaw(GtdList list) { return rawOf(gtdListTexts, list); }
//
// A case may stand twice, to read an older text as well; its first text is the one written.
template <class Enum, std::size_t N> using RawTable = std::array<std::pair<Enum, QStringView>, N>;

// The case's text (empty for a value the table lacks), taken straight from the table's constant storage
// as a string literal is, without a copy.
template <class Enum, std::size_t N> QString rawOf(const RawTable<Enum, N>& table, Enum value) {
    for (const auto& [candidate, raw] : table) {
        if (candidate == value)
            return QString::fromRawData(reinterpret_cast<const QChar*>(raw.utf16()), raw.size());
    }
    return {};
}

// The case whose text is exactly `raw` (case-sensitive); none for any other text.
template <class Enum, std::size_t N>
std::optional<Enum> fromRawOf(const RawTable<Enum, N>& table, QStringView raw) {
    for (const auto& [candidate, text] : table) {
        if (text == raw)
            return candidate;
    }
    return std::nullopt;
}

// The cases in the table's order, each once.
template <class Enum, std::size_t N> std::vector<Enum> casesOf(const RawTable<Enum, N>& table) {
    std::vector<Enum> cases;
    for (const auto& [value, raw] : table) {
        if (std::find(cases.begin(), cases.end(), value) == cases.end())
            cases.push_back(value);
    }
    return cases;
}

} // namespace vorlenk
