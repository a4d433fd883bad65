#pragma once

#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QString>
#include <concepts>
#include <optional>

namespace vorlenk {

// The raw text of an identifier, for the identifier types used with ranks.
inline const QString& rankIdText(const QString& id) {
    return id;
}
template <class Record> const IdText& rankIdText(const ID<Record>& id) {
    return id.rawValue;
}

// A record with a manual order: a writable `order`, a `createdAt` instant and an `id` with raw text.
// Tasks, projects and areas conform by their fields alone.
template <class T>
concept RankedEntity = requires(T& entity, const T& record) {
    { record.order } -> std::convertible_to<std::optional<LexoRank>>;
    entity.order = std::optional<LexoRank>();
    { record.createdAt } -> std::convertible_to<QDateTime>;
    { rankIdText(record.id) } -> std::convertible_to<QString>;
};

// The raw id of the row under which the record is ranked: a subtask's parent task. Records without a
// `parentId` field (projects, areas) are always top level.
template <RankedEntity T> std::optional<QString> rankParentId(const T& record) {
    if constexpr (requires { record.parentId.has_value(); }) {
        if (record.parentId)
            return QString(rankIdText(*record.parentId));
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}

// The row that stands for the record in rank computations.
template <RankedEntity T> RankRow rankRow(const T& record) {
    const auto& order = record.order;
    return RankRow{rankIdText(record.id), order ? std::optional(order->rawValue()) : std::nullopt,
                   rankParentId(record), RankRow::createdAtKey(record.createdAt)};
}

// The identifier type of a ranked record.
template <RankedEntity T> using RankIdOf = std::remove_cvref_t<decltype(std::declval<const T&>().id)>;

} // namespace vorlenk
