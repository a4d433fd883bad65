#include "VorlenkCore/Mutations/Writers/Containers/TagMutationWriter.h"

#include "VorlenkCore/Database/Queries/TagMirrorQueries.h"
#include "VorlenkCore/Database/Queries/TagQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TagWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Records/Tags/TagTree.h"

namespace vorlenk::MutationWriter {

namespace {

Synced<Tag> requireLiveTag(Connection& db, const ID<Tag>& id) {
    auto stored = TagQueries::fetchSynced(db, id);
    if (!stored || !stored->sync.isVisible())
        throw MutationError(MutationError::MissingTag{id});
    return std::move(*stored);
}

ChangeSet tagChangeSet(const std::optional<TagWriter::Change>& change) {
    if (!change)
        return ChangeSet::empty();
    return ChangeSet::tags({change->first}, {change->second});
}

bool isShortcutCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

} // namespace

ChangeSet write(const Mutation::CreateTag& mutation, const WriteContext& context) {
    refuseExistingRow(context.db, mutation.tag.id);
    if (TagQueries::fetchOne(context.db, mutation.tag.name))
        return ChangeSet::empty();
    Tag created = mutation.tag;
    created.updatedAt = context.now;
    const Synced<Tag> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::tags({{created.id, std::nullopt}}, {{created.id, row}});
}

ChangeSet write(const Mutation::RenameTag& mutation, const WriteContext& context) {
    requireLiveTag(context.db, mutation.id);
    const QString name = mutation.name.trimmed();
    if (name.isEmpty())
        return ChangeSet::empty();
    if (const auto other = TagQueries::fetchOne(context.db, name); other && other->model.id != mutation.id)
        throw MutationError(MutationError::DuplicateTagName{name});
    return tagChangeSet(TagWriter::rename(context.db, mutation.id, name, context.now));
}

ChangeSet write(const Mutation::SetTagColor& mutation, const WriteContext& context) {
    requireLiveTag(context.db, mutation.id);
    return tagChangeSet(TagWriter::setColor(context.db, mutation.id, mutation.color, context.now));
}

ChangeSet write(const Mutation::SetTagShortcut& mutation, const WriteContext& context) {
    requireLiveTag(context.db, mutation.id);
    std::optional<QString> key = mutation.key;
    if (key && key->isEmpty())
        key.reset();
    if (key) {
        const QList<uint> scalars = key->toUcs4();
        if (scalars.size() < 1 || scalars.size() > 2 ||
            !std::ranges::all_of(scalars, [](uint c) { return isShortcutCharacter(char32_t(c)); }))
            throw MutationError(MutationError::InvalidTagShortcut{});
    }
    return tagChangeSet(TagWriter::setShortcutKey(context.db, mutation.id, key, context.now));
}

ChangeSet write(const Mutation::SetTagParent& mutation, const WriteContext& context) {
    requireLiveTag(context.db, mutation.id);
    const TagTree tree =
        TagTree::build(TagQueries::fetchVisible(context.db), TagMirrorQueries::fetchAll(context.db));
    if (!tree.canReparent(mutation.id, mutation.parentId))
        throw MutationError(MutationError::InvalidTagParent{});
    return tagChangeSet(TagWriter::setParent(context.db, mutation.id, mutation.parentId, context.now));
}

ChangeSet write(const Mutation::DeleteTag& mutation, const WriteContext& context) {
    const auto stored = TagQueries::fetchSynced(context.db, mutation.id);
    if (!stored || !stored->sync.isVisible())
        return ChangeSet::empty();

    ChangeSet result;
    for (Synced<TaskItem>& row : TaskQueries::fetchTagged(context.db, mutation.id)) {
        if (std::ranges::find(row.model.tagIds, mutation.id) == row.model.tagIds.end())
            continue;
        result.before.push_back({row.model.id, row});
        std::erase(row.model.tagIds.edit(), mutation.id);
        SyncedRows::save(context.db, row);
        result.after.push_back({row.model.id, row});
    }
    for (const Synced<Tag>& child : TagQueries::fetchChildren(context.db, mutation.id)) {
        auto current = TagQueries::fetchSynced(context.db, child.model.id);
        if (!current || !current->sync.isVisible() || !current->model.parentId)
            continue;
        Synced<Tag> released = *current;
        released.model.parentId.reset();
        SyncedRows::save(context.db, released);
        result.tagsBefore.push_back({released.model.id, current});
        result.tagsAfter.push_back({released.model.id, released});
    }
    result.tagsBefore.push_back({mutation.id, stored});
    result.tagsAfter.push_back(TagWriter::remove(context.db, mutation.id, context.now));
    return result;
}

} // namespace vorlenk::MutationWriter
