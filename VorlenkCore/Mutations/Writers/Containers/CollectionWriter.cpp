#include "VorlenkCore/Mutations/Writers/Containers/CollectionWriter.h"

#include "Platform/Text/LocalizedNameOrder.h"
#include "VorlenkCore/Database/Queries/CollectionQueries.h"
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"

namespace vorlenk::MutationWriter {

void applyCollectionPatch(const CollectionPatch& patch, TaskCollection& collection) {
    if (patch.name) {
        const QString name = patch.name->trimmed();
        if (!name.isEmpty())
            collection.name = name;
    }
    patch.icon.apply(collection.icon);
    if (patch.matchLogic)
        collection.matchLogic = *patch.matchLogic;
    if (patch.rules)
        collection.filterRulesJSON = FilterRuleSet::json(*patch.rules);
}

ChangeSet write(const Mutation::CreateCollection& mutation, const WriteContext& context) {
    refuseExistingRow(context.db, mutation.collection.id);
    TaskCollection created = mutation.collection;
    if (!created.sortOrder)
        created.sortOrder = qint64(CollectionQueries::fetchVisible(context.db).size());
    created.createdAt = context.now;
    created.updatedAt = context.now;
    const Synced<TaskCollection> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::collections({{created.id, std::nullopt}}, {{created.id, row}});
}

ChangeSet write(const Mutation::UpdateCollection& mutation, const WriteContext& context) {
    const Synced<TaskCollection> stored = requireLive(context.db, mutation.id);
    // Rules this client cannot read are never replaced: the user would lose them without seeing them.
    if (mutation.patch.rules && ruleSet(stored.model).unsupported())
        throw MutationError(MutationError::UnsupportedCollectionRules{});
    TaskCollection patched = stored.model;
    applyCollectionPatch(mutation.patch, patched);
    if (patched == stored.model)
        return ChangeSet::empty();
    return modifyCollections({mutation.id}, context, [&](TaskCollection& collection) {
        applyCollectionPatch(mutation.patch, collection);
    });
}

ChangeSet write(const Mutation::DeleteCollection& mutation, const WriteContext& context) {
    const auto stored = CollectionQueries::fetchSynced(context.db, mutation.id);
    if (!stored || !stored->sync.isVisible())
        return ChangeSet::empty();
    return ChangeSet::collections({{mutation.id, stored}},
                                  {SyncedTable::deleteRow(context.db, mutation.id, context.now)});
}

ChangeSet write(const Mutation::ReorderCollections& mutation, const WriteContext& context) {
    std::vector<Synced<TaskCollection>> rows = CollectionQueries::visibleRequest().fetchAll(context.db);
    const LocalizedNameOrder names;
    std::ranges::stable_sort(rows, [&](const Synced<TaskCollection>& a, const Synced<TaskCollection>& b) {
        const auto& x = a.model;
        const auto& y = b.model;
        if (x.sortOrder.has_value() != y.sortOrder.has_value())
            return x.sortOrder.has_value();
        if (x.sortOrder != y.sortOrder)
            return *x.sortOrder < *y.sortOrder;
        return names(x.name, y.name);
    });
    QHash<QString, qsizetype> indexById;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i)
        indexById.insert(rows[size_t(i)].model.id.rawValue, i);

    std::vector<qsizetype> order;
    QSet<qsizetype> placed;
    for (const ID<TaskCollection>& id : mutation.ids) {
        const auto found = indexById.constFind(id.rawValue);
        if (found != indexById.constEnd() && !placed.contains(*found)) {
            placed.insert(*found);
            order.push_back(*found);
        }
    }
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        if (!placed.contains(i))
            order.push_back(i);
    }

    ChangeSet result;
    for (qsizetype position = 0; position < qsizetype(order.size()); ++position) {
        const Synced<TaskCollection>& stored = rows[size_t(order[size_t(position)])];
        Synced<TaskCollection> row = stored;
        row.model.sortOrder = position;
        row.model.updatedAt = context.now;
        row.sync.markLocallyModified(context.now);
        SyncedRows::save(context.db, row);
        result.collectionsBefore.push_back({row.model.id, stored});
        result.collectionsAfter.push_back({row.model.id, std::move(row)});
    }
    return result;
}

} // namespace vorlenk::MutationWriter
