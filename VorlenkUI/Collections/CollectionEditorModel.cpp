/*
 * Holds the editable state of one task collection, new or existing, and turns it into a mutation
 * at the end. The constructor fills the state from the original, and the setters signal only real
 * differences, with edits to a single row going through changeRow(). commit() compares the result
 * with the original and returns a create, a patch of just the changed fields, or nothing; it
 * leaves the model itself unchanged.
 */
#include "VorlenkUI/Collections/CollectionEditorModel.h"

#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkUI/Model/CollectionIcon.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Order counts, so swapping two different rules is a change, and lists of different lengths are
// unequal. Row ids play no part, being made afresh for each editor.
bool sameRules(const std::vector<FilterRule>& a, const std::vector<FilterRule>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FilterRule& x, const FilterRule& y) {
        return x.field == y.field && x.op == y.op && x.value == y.value;
    });
}

} // namespace

CollectionEditorModel::CollectionEditorModel(CollectionEditorTarget target,
                                             const std::optional<TaskCollection>& original, DayDate today,
                                             QObject* parent)
    : QObject(parent), target_(std::move(target)), original_(original), today_(today) {
    if (!original_) {
        icon_ = CollectionIcon::defaultLucide;
        return;
    }
    name_ = original_->name;
    icon_ = original_->icon;
    logic_ = original_->matchLogic;
    const FilterRuleSet set = FilterRuleSet::read(original_->filterRulesJSON);
    if (const std::vector<FilterRule>* rules = set.rules()) {
        // Kept beside the rows so that commit() can tell whether the rules were edited.
        originalRules_ = *rules;
        for (const FilterRule& rule : originalRules_)
            rows_.push_back({QUuid::createUuid(), rule});
    } else {
        // Rules this client cannot read are never loaded, so they can never be rewritten from here.
        readOnly_ = true;
    }
}

void CollectionEditorModel::setName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    emit nameChanged();
}

void CollectionEditorModel::setIcon(std::optional<QString> icon) {
    if (icon == icon_)
        return;
    icon_ = std::move(icon);
    emit iconChanged();
}

void CollectionEditorModel::setLogic(CollectionMatchLogic logic) {
    if (logic == logic_)
        return;
    logic_ = logic;
    emit logicChanged();
}

// Text that names no known logic is ignored and the current one stays.
void CollectionEditorModel::setLogicText(const QString& logic) {
    if (const std::optional<CollectionMatchLogic> read = collectionMatchLogicFromRaw(logic))
        setLogic(*read);
}

void CollectionEditorModel::setRows(std::vector<Row> rows) {
    if (rows == rows_)
        return;
    rows_ = std::move(rows);
    emit rowsChanged();
}

bool CollectionEditorModel::canCommit() const {
    return !readOnly_ && !name_.trimmed().isEmpty();
}

std::vector<FilterRule> CollectionEditorModel::rules() const {
    std::vector<FilterRule> result;
    result.reserve(rows_.size());
    for (const Row& each : rows_)
        result.push_back(each.rule);
    return result;
}

// Fills only what is empty: a blank date becomes today, and a range becomes today to today when
// both ends are blank. A range with one end set is left alone.
FilterValue CollectionEditorModel::seededWithToday(FilterValue value) const {
    if (auto* date = std::get_if<FilterValue::Date>(&value.value)) {
        if (date->text.isEmpty())
            date->text = today_.description();
    } else if (auto* range = std::get_if<FilterValue::Range>(&value.value)) {
        if (range->from.isEmpty() && range->to.isEmpty())
            range->from = range->to = today_.description();
    }
    return value;
}

CollectionEditorModel::Row* CollectionEditorModel::row(const QUuid& id) {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& each) { return each.id == id; });
    return found == rows_.end() ? nullptr : &*found;
}

// Does nothing on a read-only model or for an unknown id. The copy taken first is compared after
// the change, so an edit that leaves the row equal emits nothing.
void CollectionEditorModel::changeRow(const QUuid& id, const std::function<void(Row&)>& change) {
    if (readOnly_)
        return;
    Row* target = row(id);
    if (!target)
        return;
    const Row before = *target;
    change(*target);
    if (!(*target == before))
        emit rowsChanged();
}

void CollectionEditorModel::setField(FilterField field, const QUuid& id) {
    changeRow(id, [&](Row& each) {
        if (each.rule.field == field)
            return;
        // A different field replaces the whole rule, operator and value included; choosing the
        // same field again keeps what was entered.
        each.rule = FilterRule::forField(field);
        each.rule.value = seededWithToday(each.rule.value);
    });
}

void CollectionEditorModel::setOperator(FilterOperator op, const QUuid& id) {
    changeRow(id, [&](Row& each) {
        if (each.rule.op == op)
            return;
        each.rule.op = op;
        each.rule.value = seededWithToday(FilterValue::defaultValue(each.rule.field, op));
    });
}

void CollectionEditorModel::setValue(FilterValue value, const QUuid& id) {
    changeRow(id, [&](Row& each) { each.rule.value = std::move(value); });
}

void CollectionEditorModel::applyCompact(const CompactOption& option, const QUuid& id) {
    changeRow(id, [&](Row& each) {
        each.rule.op = option.op;
        each.rule.value = option.value;
    });
}

// Without `after`, or when no row has that id, the new row goes to the end.
QUuid CollectionEditorModel::addRow(const std::optional<QUuid>& after) {
    const Row added{QUuid::createUuid(), FilterRule::newRule()};
    auto place = rows_.end();
    if (after) {
        const auto found =
            std::find_if(rows_.begin(), rows_.end(), [&](const Row& each) { return each.id == *after; });
        if (found != rows_.end())
            place = found + 1;
    }
    rows_.insert(place, added);
    emit rowsChanged();
    return added.id;
}

void CollectionEditorModel::removeRow(const QUuid& id) {
    const auto kept =
        std::remove_if(rows_.begin(), rows_.end(), [&](const Row& each) { return each.id == id; });
    if (kept == rows_.end())
        return;
    rows_.erase(kept, rows_.end());
    emit rowsChanged();
}

// `destination` is an index into the list before the move, so the moved rows that stood above it
// are subtracted. With rows A B C D, offsets 0 and 1 and destination 3, C and D remain, `below` is
// 2, the insertion index is 1 and the result is C A B D. Moved rows keep their list order,
// whatever the order of `offsets`.
void CollectionEditorModel::moveRows(const QList<qsizetype>& offsets, qsizetype destination) {
    std::vector<Row> moved;
    std::vector<Row> remaining;
    qsizetype below = 0;
    for (qsizetype index = 0; index < qsizetype(rows_.size()); ++index) {
        if (offsets.contains(index)) {
            moved.push_back(rows_[size_t(index)]);
            if (index < destination)
                ++below;
        } else {
            remaining.push_back(rows_[size_t(index)]);
        }
    }
    const qsizetype insertAt = std::clamp<qsizetype>(destination - below, 0, qsizetype(remaining.size()));
    remaining.insert(remaining.begin() + insertAt, moved.begin(), moved.end());
    setRows(std::move(remaining));
}

// Offsets become ids before anything is removed, because each removal shifts the rows after it:
// deleting 0 and then 1 by index from A B C would take A and C. Offsets out of range are skipped,
// and a repeated one finds nothing the second time.
void CollectionEditorModel::deleteRows(const QList<qsizetype>& offsets) {
    QList<qsizetype> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    std::vector<QUuid> ids;
    for (qsizetype offset : sorted)
        if (offset >= 0 && offset < qsizetype(rows_.size()))
            ids.push_back(rows_[size_t(offset)].id);
    for (const QUuid& id : ids)
        removeRow(id);
}

// Repeats the checks of canCommit(), so a caller that did not ask first still gets none for a
// read-only model or a blank name.
std::optional<Mutation> CollectionEditorModel::commit(const QDateTime& now) {
    if (readOnly_)
        return std::nullopt;
    const QString trimmed = name_.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!original_) {
        TaskCollection created;
        created.id = ID<TaskCollection>::generate();
        created.name = trimmed;
        created.icon = icon_;
        created.filterRulesJSON = FilterRuleSet::json(rules());
        created.matchLogic = logic_;
        created.sortOrder = std::nullopt;
        created.createdAt = created.updatedAt = now;
        return Mutation{Mutation::CreateCollection{created}};
    }
    CollectionPatch patch;
    if (trimmed != original_->name)
        patch.name = trimmed;
    if (icon_ != original_->icon)
        patch.icon = FieldChange<QString>::set(icon_);
    if (logic_ != original_->matchLogic)
        patch.matchLogic = logic_;
    const std::vector<FilterRule> current = rules();
    // Edited rules go into the patch as the whole current list, not as single changes.
    if (!sameRules(current, originalRules_))
        patch.rules = current;
    if (patch == CollectionPatch{})
        return std::nullopt;
    return Mutation{Mutation::UpdateCollection{original_->id, patch}};
}

} // namespace vorlenk

#include "moc_CollectionEditorModel.cpp"
