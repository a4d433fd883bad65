#pragma once

#include "VorlenkCore/Ranks/RankedEntity.h"

#include <QHashFunctions>
#include <QString>
#include <optional>
#include <type_traits>
#include <variant>

namespace vorlenk {

// A place in a manual order. `beforeId` is the row that ends up directly before the placed rows,
// `afterId` the row directly after them; either may be none.
template <class Id> struct RankSlot {
    // At the top level.
    struct Root {
        std::optional<Id> beforeId;
        std::optional<Id> afterId;
        bool operator==(const Root&) const = default;
    };
    // After the last child of the parent.
    struct NestAppend {
        Id parentId;
        bool operator==(const NestAppend&) const = default;
    };
    // Among the children of the parent.
    struct NestAt {
        Id parentId;
        std::optional<Id> beforeId;
        std::optional<Id> afterId;
        bool operator==(const NestAt&) const = default;
    };

    std::variant<Root, NestAppend, NestAt> value;

    static RankSlot root(std::optional<Id> beforeId, std::optional<Id> afterId) {
        return {Root{std::move(beforeId), std::move(afterId)}};
    }
    static RankSlot nestAppend(Id parentId) { return {NestAppend{std::move(parentId)}}; }
    static RankSlot nestAt(Id parentId, std::optional<Id> beforeId, std::optional<Id> afterId) {
        return {NestAt{std::move(parentId), std::move(beforeId), std::move(afterId)}};
    }
    // The end of the top level.
    static RankSlot tail() { return root(std::nullopt, std::nullopt); }

    // The same case with every present id transformed.
    template <class F>
    auto map(F transform) const -> RankSlot<std::remove_cvref_t<std::invoke_result_t<F, const Id&>>> {
        using Out = std::remove_cvref_t<std::invoke_result_t<F, const Id&>>;
        const auto mapOptional = [&](const std::optional<Id>& id) -> std::optional<Out> {
            return id ? std::optional<Out>(transform(*id)) : std::nullopt;
        };
        if (const auto* root = std::get_if<Root>(&value))
            return RankSlot<Out>::root(mapOptional(root->beforeId), mapOptional(root->afterId));
        if (const auto* append = std::get_if<NestAppend>(&value))
            return RankSlot<Out>::nestAppend(transform(append->parentId));
        const auto& at = std::get<NestAt>(value);
        return RankSlot<Out>::nestAt(transform(at.parentId), mapOptional(at.beforeId),
                                     mapOptional(at.afterId));
    }

    // The slot over raw id texts, as the resolver takes it.
    RankSlot<QString> raw() const {
        return map([](const Id& id) { return QString(rankIdText(id)); });
    }

    bool operator==(const RankSlot&) const = default;
};

template <class Id> size_t qHash(const RankSlot<Id>& slot, size_t seed = 0) {
    const auto hashOptional = [](size_t s, const std::optional<Id>& id) {
        s = qHashMulti(s, id.has_value());
        return id ? qHash(*id, s) : s;
    };
    seed = qHashMulti(seed, int(slot.value.index()));
    if (const auto* root = std::get_if<typename RankSlot<Id>::Root>(&slot.value))
        return hashOptional(hashOptional(seed, root->beforeId), root->afterId);
    if (const auto* append = std::get_if<typename RankSlot<Id>::NestAppend>(&slot.value))
        return qHash(append->parentId, seed);
    const auto& at = std::get<typename RankSlot<Id>::NestAt>(slot.value);
    return hashOptional(hashOptional(qHash(at.parentId, seed), at.beforeId), at.afterId);
}

} // namespace vorlenk
