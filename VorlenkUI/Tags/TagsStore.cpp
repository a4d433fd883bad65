/*
 * Keeps the Tags page's picker and mirror state and carries out the outline's arrow keys on the
 * window's selection and folds. The workspace it reads can be swapped by setStore(); follow()
 * gathers the signals of the current one into workspaceChanged(), so listeners need not reconnect
 * after a swap.
 */
#include "VorlenkUI/Tags/TagsStore.h"

namespace vorlenk {

TagsStore::TagsStore(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
                     NavigationFolds& folds, QObject* parent)
    : QObject(parent), store_(&store), selection_(selection), editor_(editor), folds_(folds) {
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

void TagsStore::toggleMirrorRow(const QString& key) {
    // remove() tells whether the key was there, so one lookup decides between closing and opening.
    if (!expandedMirrorKeys_.remove(key))
        expandedMirrorKeys_.insert(key);
    emit expandedMirrorKeysChanged();
}

void TagsStore::setStore(WorkspaceStore& store) {
    if (&store == store_)
        return;
    // Only the store read now may change the page.
    disconnect(store_, nullptr, this, nullptr);
    // The old store is disconnected while store_ still points to it. Both signals come last, so
    // listeners already read the new store through store().
    store_ = &store;
    follow(store);
    emit storeChanged();
    emit workspaceChanged();
}

void TagsStore::moveSelection(int offset) {
    const std::vector<TagRow> rows = store_->tagRows(folds_.expandedTagIds());
    if (rows.empty())
        return;
    const qsizetype last = qsizetype(rows.size()) - 1;
    // The starting target serves when no selected row is found: with 4 rows, offset -1 gives 3 and
    // offset 1 gives 0.
    qsizetype target = offset < 1 ? last : 0;
    if (const std::optional<ID<Tag>> selected = selection_.selectedTagId()) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const TagRow& row) { return row.tag.id == *selected; });
        // With 4 rows and row 3 selected, offset 1 gives 4, which is held at 3.
        if (found != rows.end())
            target = std::clamp<qsizetype>(qsizetype(found - rows.begin()) + offset, 0, last);
    }
    selection_.selectTag(rows[size_t(target)].tag.id);
}

bool TagsStore::collapseSelection() {
    const std::optional<ID<Tag>> selected = selection_.selectedTagId();
    if (!selected)
        return false;
    const TagTree& tree = store_->tagTree();
    // An expanded id without children has nothing to fold, so such a tag goes on to the parent
    // step.
    if (tree.hasChildren(*selected) && folds_.expandedTagIds().contains(*selected)) {
        QSet<ID<Tag>> expanded = folds_.expandedTagIds();
        expanded.remove(*selected);
        folds_.setExpandedTags(std::move(expanded));
        return true;
    }
    const std::optional<Tag> tag = tree.tag(*selected);
    // The parent id may name a tag that has left the tree; then the selection stays.
    if (!tag || !tag->parentId || !tree.contains(*tag->parentId))
        return false;
    selection_.selectTag(*tag->parentId);
    return true;
}

bool TagsStore::expandSelection() {
    const std::optional<ID<Tag>> selected = selection_.selectedTagId();
    if (!selected || !store_->tagTree().hasChildren(*selected) || folds_.expandedTagIds().contains(*selected))
        return false;
    folds_.expandTag(*selected);
    return true;
}

} // namespace vorlenk

#include "moc_TagsStore.cpp"
