/*
 * Turns the tag tree into the flat rows of the Tags sidebar and sends what the user does there on
 * to the tags store, the navigation and the tag commands. Data runs one way: a change of
 * selection, folds, filter, shortcuts or workspace leads to refresh(), which builds a full new set
 * of rows and merges it into rows_. User actions find their row by key and change the shared
 * state, not rows_; the rows follow through the signals. Anything added to a row therefore needs a
 * signal that leads to refresh(), or it goes stale.
 */
#include "VorlenkUI/Tags/TagsSidebarModel.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"
#include "VorlenkCore/Lists/Filters/TagTreeSearch.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Design/SidebarRowChrome.h"
#include "VorlenkUI/Design/Type/FontSpec.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Tags/TagMenuItems.h"

#include <QSet>

namespace vorlenk {

TagsSidebarModel::TagsSidebarModel(TagCommands& commands, TagsStore& tags, TagShortcutStore* shortcuts,
                                   QObject* parent)
    : KeyedListModel(parent), commands_(commands), tags_(tags), shortcuts_(shortcuts),
      follower_(tags_.navigationSelection(), AppView::tags, [this] { refresh(); }) {
    focus_ =
        ColumnFocus::sidebarOf(tags_.navigationSelection(), tags_.editorNavigation(), AppView::tags, this);
    NavigationSelection& selection = tags_.navigationSelection();
    connect(&tags_.navigationFolds().foldChanges(), &FoldChanges::expandedTagsChanged, this,
            &TagsSidebarModel::refresh);
    connect(&tags_, &TagsStore::expandedMirrorKeysChanged, this, &TagsSidebarModel::refresh);
    connect(&selection.selectionChanges(), &SelectionChanges::selectionsChanged, this,
            &TagsSidebarModel::refresh);
    connect(&selection.selectionChanges(), &SelectionChanges::renamingItemChanged, this,
            &TagsSidebarModel::refresh);
    // Goes through the follower instead of straight to refresh(), so the costly rebuild with its
    // counts can wait while another view is shown. Selection, fold and filter changes rebuild
    // directly.
    connect(&tags_, &TagsStore::workspaceChanged, &follower_, &ShownViewFollower::changed);
    connect(&filter_, &SidebarFilterFieldModel::changed, this, &TagsSidebarModel::refresh);
    // The filter's first matching tag, opened from the field: the outline takes the keyboard from there.
    filter_.setSubmitHandler([this] {
        // Echo rows are passed over because select() ignores them. With no other row to open, the
        // handler answers false.
        for (const TagTreeRow& line : rows_) {
            if (line.kind == TagTreeRow::Kind::echo)
                continue;
            select(line.key);
            return true;
        }
        return false;
    });
    // Without a shortcut store there is nothing to follow, and buildRows() leaves the shortcut
    // reasons out.
    if (shortcuts_)
        connect(shortcuts_, &TagShortcutStore::leaderChanged, this, &TagsSidebarModel::refresh);
    // The connections report later changes only, so the first rows are built here.
    refresh();
}

int TagsSidebarModel::rowCount(const QModelIndex& parent) const {
    // The outline is a flat list to Qt: a valid parent has no children, and the depth of a tag is
    // carried by indentRole alone.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TagsSidebarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const TagTreeRow& row = rows_[size_t(index.row())];
    switch (role) {
    case keyRole:
        return row.key;
    case tagIdRole:
        return row.tagId.rawValue.toString();
    case nameRole:
        return row.name;
    case kindRole:
        return TagTreeRow::kindName(row.kind);
    case indentRole:
        return row.indent();
    case hasChildrenRole:
        return row.hasChildren;
    case expandedRole:
        return row.expanded;
    case mirroredRole:
        return row.isMirrored;
    case swatchColorRole:
        return row.swatchColor;
    case swatchEnabledRole:
        return row.swatchEnabled;
    case swatchLabelRole:
        return row.swatchLabel();
    case selectedRole:
        return row.selected;
    case renamingRole:
        return row.renaming;
    case shortcutKeyRole:
        // An absent key reaches the view as an empty string, so a delegate can bind to it as plain
        // text; the inactive reason below works the same way.
        return row.shortcutKey.value_or(QString());
    case shortcutInactiveRole:
        return row.shortcutInactiveReason.value_or(QString());
    case pillRole:
        return row.pill.segmentList();
    case pillTextRole:
        return row.pill.accessibilityText;
    case disclosureLabelRole:
        return row.disclosureLabel();
    case accessibleTextRole:
        return row.accessibilityText;
    case identifierRole:
        return row.identifier();
    default:
        return {};
    }
}

QHash<int, QByteArray> TagsSidebarModel::roleNames() const {
    // Delegates bind to these names. A new role needs an entry here as well as a case in data(),
    // or it can't be reached by name.
    return {
        {keyRole, "rowKey"},
        {tagIdRole, "tagId"},
        {nameRole, "name"},
        {kindRole, "kind"},
        {indentRole, "indent"},
        {hasChildrenRole, "hasChildren"},
        {expandedRole, "expanded"},
        {mirroredRole, "mirrored"},
        {swatchColorRole, "swatchColor"},
        {swatchEnabledRole, "swatchEnabled"},
        {swatchLabelRole, "swatchLabel"},
        {selectedRole, "selected"},
        {renamingRole, "renaming"},
        {shortcutKeyRole, "shortcutKey"},
        {shortcutInactiveRole, "shortcutInactive"},
        {pillRole, "pill"},
        {pillTextRole, "pillText"},
        {disclosureLabelRole, "disclosureLabel"},
        {accessibleTextRole, "accessibleText"},
        {identifierRole, "identifier"},
    };
}

bool TagsSidebarModel::isEmpty() const {
    // Asks the whole tree and not rows_, so a filter that matches nothing leaves this false as
    // long as tags exist.
    return tags_.store().tagTree().isEmpty();
}

QString TagsSidebarModel::emptyTitle() const {
    return uiText("tags.emptyTitle", "No Tags");
}

QString TagsSidebarModel::emptyHint() const {
    return uiText("tags.emptyHint", "Press Ctrl+Super+N to add a tag.");
}

QString TagsSidebarModel::newTagTitle() const {
    return uiText("tags.newTag", "New Tag");
}

QString TagsSidebarModel::topLevelTitle() const {
    return uiText("tags.topLevel", "Top Level");
}

double TagsSidebarModel::topLevelHeight() {
    return SidebarRowChrome::rowHeight(topLevelStripHeight, RowDensity::normal);
}

QFont TagsSidebarModel::topLevelFont() {
    return FontSpec::style(TextStyle::caption).toPixelFont();
}

double TagsSidebarModel::washInset() {
    return SidebarRowChrome::washInset;
}

double TagsSidebarModel::washRadius() {
    return SidebarRowChrome::washCornerRadius;
}

QString TagsSidebarModel::renamePlaceholder() const {
    return uiText("tag.untitled", "New Tag");
}

QString TagsSidebarModel::mirrorLabel() const {
    return uiText("tags.mirror", "Mirror");
}

QString TagsSidebarModel::accessibleName() const {
    return uiText("view.tags", "Tags");
}

// Builds the rows from current state without touching rows_. The display rows come first, from the
// search or from the unfolded tree, and each is then completed with its counts and the context.
// One context is reused for the whole loop, so every per-row field in it must be set again for
// each row.
std::vector<TagTreeRow> TagsSidebarModel::buildRows() const {
    const WorkspaceStore& store = tags_.store();
    const NavigationSelection& selection = tags_.navigationSelection();
    const QSet<ID<Tag>> expandedTags = tags_.navigationFolds().expandedTagIds();
    const TagTree& tree = store.tagTree();
    std::vector<TagDisplayRow> display;
    // Whether a filter applies is decided by the query made from the field's text, not by the
    // field being open. Without a query the tree is shown as unfolded.
    if (const std::optional<QString> query = SidebarFilter::query(filter())) {
        for (const TagRow& row : TagTreeSearch::filteredRows(tree, query))
            display.push_back(TagDisplayRow::fromRow(row));
    } else {
        display = tree.displayRows(expandedTags, tags_.expandedMirrorKeys());
    }
    TagTreeRow::Context context;
    // Read from the selections themselves: they are written before the page marks that selectedTagId()
    // follows, and this runs as soon as they change.
    if (const std::optional<SidebarItem> shown = selection.selection(AppView::tags))
        if (const ID<Tag>* id = shown->get<ID<Tag>>())
            context.shownTag = *id;
    if (const std::optional<SidebarItem> renaming = selection.renamingItem())
        if (const ID<Tag>* id = renaming->get<ID<Tag>>())
            context.renamingTag = *id;
    context.showsShortcuts = shortcuts_ != nullptr;
    std::vector<TagTreeRow> rows;
    rows.reserve(display.size());
    for (const TagDisplayRow& row : display) {
        // A real row takes its fold state from the tag's id, any other row from its own row key.
        // So a mirror of a tag can be open while the tag's real row is closed, and the other way
        // round.
        context.expanded = std::holds_alternative<TagDisplayRow::Real>(row.kind)
                               ? expandedTags.contains(row.tag.id)
                               : tags_.expandedMirrorKeys().contains(row.key);
        // Set on every pass, to nullopt when the tag has no shortcut key; otherwise the reason of
        // the row before would carry over.
        context.inactiveReason =
            shortcuts_ && row.tag.shortcutKey ? shortcuts_->inactiveReason(row.tag.id) : std::nullopt;
        rows.push_back(TagTreeRow::make(row, store.countsForTag(row.tag.id), context));
    }
    return rows;
}

// Rows are updated before emptyChanged goes out, so a listener that reads the rows then sees the
// new ones. empty_ holds the answer last announced and starts as true: the first refresh with tags
// present emits, one without tags doesn't.
void TagsSidebarModel::refresh() {
    update(buildRows());
    if (const bool empty = isEmpty(); empty != empty_) {
        empty_ = empty;
        emit emptyChanged();
    }
}

// The old count has to be taken first, since applyKeyed changes rows_ in place. Replacing 5 rows
// by 5 others emits no countChanged; going from 5 to 6 does.
void TagsSidebarModel::update(std::vector<TagTreeRow> rows) {
    const int before = count();
    applyKeyed(rows_, std::move(rows), &TagTreeRow::key);
    if (count() != before)
        emit countChanged();
}

int TagsSidebarModel::indexOf(const QString& key) const {
    for (size_t index = 0; index < rows_.size(); ++index)
        if (rows_[index].key == key)
            return int(index);
    return -1;
}

// The pointer leads into rows_ and holds only until the next update. Callers use it at once and
// must not keep it across a call that can refresh the rows.
const TagTreeRow* TagsSidebarModel::row(const QString& key) const {
    const int index = indexOf(key);
    return index < 0 ? nullptr : &rows_[size_t(index)];
}

// An unknown key is ignored, as the row may have gone since the view read it. The row's selected
// mark isn't set here: it comes with the refresh that follows the change of selection.
void TagsSidebarModel::select(const QString& key) {
    const TagTreeRow* line = row(key);
    if (!line || line->kind == TagTreeRow::Kind::echo)
        return;
    tags_.navigationSelection().selectTag(line->tagId);
}

void TagsSidebarModel::toggle(const QString& key) {
    const TagTreeRow* line = row(key);
    if (!line || !line->hasChildren)
        return;
    // Real rows fold through the window's navigation by tag id, the others through the tags store
    // by row key, matching where buildRows() looks up the fold state.
    if (line->kind == TagTreeRow::Kind::real) {
        tags_.navigationFolds().toggleTagExpanded(line->tagId);
        return;
    }
    tags_.toggleMirrorRow(line->key);
}

void TagsSidebarModel::openColourPicker(const QString& key) {
    const TagTreeRow* line = row(key);
    if (!line || !line->swatchEnabled)
        return;
    tags_.setColourPickerTagId(line->tagId);
}

// Creates the tag with an empty name and no parent, then puts it into renaming so that the user
// can name it in place. If no tag was created, the renaming state stays as it was.
void TagsSidebarModel::newTag() {
    if (const std::optional<ID<Tag>> created = commands_.newTag(QString(), std::nullopt))
        tags_.navigationSelection().setRenamingItem(SidebarItem::tag(*created));
}

// Hands the selected tag to the confirming command and removes nothing itself. Without a selection
// it does nothing.
void TagsSidebarModel::requestDelete() {
    if (const std::optional<ID<Tag>> selected = tags_.navigationSelection().selectedTagId())
        commands_.confirmDeleteTag(*selected);
}

QVariantList TagsSidebarModel::menu(const QString& key) const {
    const TagTreeRow* line = row(key);
    QVariantList list;
    if (!line || line->kind != TagTreeRow::Kind::real)
        return list;
    for (const SidebarMenuEntry& entry : TagMenuItems::entries(tags_.store().tagTree(), line->tagId))
        list << entry.toMap();
    return list;
}

// A tag can have several rows, so the kind is checked along with the id; a mirror's key is not
// returned in place of a real row that is hidden.
QString TagsSidebarModel::selectedKey() const {
    const std::optional<ID<Tag>> selected = tags_.navigationSelection().selectedTagId();
    if (!selected)
        return QString();
    for (const TagTreeRow& line : rows_)
        if (line.kind == TagTreeRow::Kind::real && line.tagId == *selected)
            return line.key;
    return QString();
}

void TagsSidebarModel::runMenu(const QString& key, const QString& command) {
    const TagTreeRow* line = row(key);
    // The same test as in menu(), made again because the row is looked up anew when the command
    // arrives and may have gone since the menu was built.
    if (!line || line->kind != TagTreeRow::Kind::real)
        return;
    TagMenuItems::run(command, line->tagId, commands_, tags_);
}

void TagsSidebarModel::commitRename(const QString& key, const QString& text) {
    const TagTreeRow* line = row(key);
    // Once the rename has ended (Return, then the field losing focus), nothing more is written.
    if (!line || tags_.navigationSelection().renamingItem() != SidebarItem::tag(line->tagId))
        return;
    commands_.renameTag(line->tagId, text);
}

// Clearing the renaming item also makes commitRename() drop a commit that arrives afterwards, for
// example when the field loses focus as it closes.
void TagsSidebarModel::cancelRename() {
    tags_.navigationSelection().setRenamingItem(std::nullopt);
}

bool TagsSidebarModel::handleKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        tags_.moveSelection(-1);
        return true;
    case Qt::Key_Down:
        tags_.moveSelection(1);
        return true;
    // Left and Right count as used even when the store had nothing to fold or select; its result
    // is dropped so that the arrows stay with the outline.
    case Qt::Key_Left:
        tags_.collapseSelection();
        return true;
    case Qt::Key_Right:
        tags_.expandSelection();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return is used only when there is a tag to rename. Otherwise false lets the caller pass
        // the key on.
        if (const std::optional<ID<Tag>> selected = tags_.navigationSelection().selectedTagId()) {
            tags_.navigationSelection().setRenamingItem(SidebarItem::tag(*selected));
            return true;
        }
        return false;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!tags_.navigationSelection().selectedTagId())
            return false;
        requestDelete();
        return true;
    default:
        return false;
    }
}

} // namespace vorlenk

#include "moc_TagsSidebarModel.cpp"
