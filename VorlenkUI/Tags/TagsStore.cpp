#include "VorlenkUI/Tags/TagsStore.h"

namespace vorlenk {

TagsStore::TagsStore(WorkspaceStore& store, NavigationStore& navigation, QObject* parent)
    : QObject(parent), store_(&store), navigation_(navigation) {
    follow(store);
}

void TagsStore::follow(WorkspaceStore& store) {
    for (const auto signal : {&WorkspaceStore::snapshotChanged, &WorkspaceStore::tagTreeChanged,
                              &WorkspaceStore::tagCountsChanged})
        connect(&store, signal, this, &TagsStore::workspaceChanged);
}

void TagsStore::setColourPickerTagId(const std::optional<ID<Tag>>& id) {
    if (id == colourPickerTagId_)
        return;
    colourPickerTagId_ = id;
    emit colourPickerTagIdChanged();
}

void TagsStore::setColourPickerTag(const QString& id) {
    setColourPickerTagId(id.isEmpty() ? std::nullopt : std::optional(ID<Tag>(id)));
}

void TagsStore::setStore(WorkspaceStore& store) {
    if (&store == store_)
        return;
    // Only the store read now may change the page.
    disconnect(store_, nullptr, this, nullptr);
    store_ = &store;
    follow(store);
    emit storeChanged();
    emit workspaceChanged();
}

void TagsStore::moveSelection(int offset) {
    const std::vector<TagRow> rows = store_->tagRows(navigation_.expandedTags());
    if (rows.empty())
        return;
    const qsizetype last = qsizetype(rows.size()) - 1;
    qsizetype target = offset < 1 ? last : 0;
    if (const std::optional<ID<Tag>> selected = navigation_.selectedTagId()) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const TagRow& row) { return row.tag.id == *selected; });
        if (found != rows.end())
            target = std::clamp<qsizetype>(qsizetype(found - rows.begin()) + offset, 0, last);
    }
    navigation_.selectTag(rows[size_t(target)].tag.id);
}

bool TagsStore::collapseSelection() {
    const std::optional<ID<Tag>> selected = navigation_.selectedTagId();
    if (!selected)
        return false;
    const TagTree& tree = store_->tagTree();
    if (tree.hasChildren(*selected) && navigation_.expandedTags().contains(*selected)) {
        QSet<ID<Tag>> expanded = navigation_.expandedTags();
        expanded.remove(*selected);
        navigation_.setExpandedTags(std::move(expanded));
        return true;
    }
    const std::optional<Tag> tag = tree.tag(*selected);
    if (!tag || !tag->parentId || !tree.contains(*tag->parentId))
        return false;
    navigation_.selectTag(*tag->parentId);
    return true;
}

bool TagsStore::expandSelection() {
    const std::optional<ID<Tag>> selected = navigation_.selectedTagId();
    if (!selected || !store_->tagTree().hasChildren(*selected) ||
        navigation_.expandedTags().contains(*selected))
        return false;
    navigation_.expandTag(*selected);
    return true;
}

} // namespace vorlenk

#include "moc_TagsStore.cpp"
