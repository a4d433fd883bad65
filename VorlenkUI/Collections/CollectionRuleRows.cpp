#include "VorlenkUI/Collections/CollectionRuleRows.h"

#include "VorlenkUI/Collections/CollectionRuleSummary.h"
#include "VorlenkUI/Collections/FilterRuleRow.h"
#include "VorlenkUI/Collections/FilterValueEditor.h"
#include "VorlenkUI/Collections/RuleVocabulary.h"
#include "VorlenkUI/Collections/TagsValuePicker.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

QString rowKey(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

std::optional<QString> storedId(const FilterRule& rule) {
    const auto* id = std::get_if<FilterValue::Id>(&rule.value.value);
    return id ? id->value : std::nullopt;
}

std::vector<FilterValueEditor::Choice> idChoices(const FilterRule& rule, const WorkspaceStore& store) {
    if (rule.field == FilterField::project)
        return FilterValueEditor::projectChoices(store, storedId(rule));
    if (rule.field == FilterField::area)
        return FilterValueEditor::areaChoices(store, storedId(rule));
    return {};
}

} // namespace

CollectionRuleRows::CollectionRuleRows(CollectionEditorModel& model, const WorkspaceStore& store,
                                       QObject* parent)
    : KeyedListModel(parent), model_(model), store_(store) {
    connect(&model_, &CollectionEditorModel::rowsChanged, this, &CollectionRuleRows::sync);
    // Names of tags, projects and areas follow the workspace while the editor is open.
    connect(&store_, &WorkspaceStore::snapshotChanged, this, [this] {
        if (!shown_.empty())
            emit dataChanged(index(0), index(count() - 1));
    });
    sync();
}

int CollectionRuleRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant CollectionRuleRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const CollectionEditorModel::Row& row = shown_[size_t(index.row())];
    const FilterRule& rule = row.rule;
    switch (role) {
    case rowIdRole:
        return rowKey(row.id);
    case alternateRole:
        return index.row() % 2 == 1;
    case fieldIndexRole:
        return FilterRuleRow::selectedField(rule);
    case compactRole:
        return isCompactField(rule.field);
    case conditionTitlesRole: {
        QStringList titles;
        if (isCompactField(rule.field))
            for (const CompactOption& option : FilterRuleRow::conditionChoices(rule))
                titles << option.label(rule.field);
        else
            for (FilterOperator op : FilterRuleRow::operatorChoices(rule))
                titles << RuleVocabulary::operatorLabel(op);
        return titles;
    }
    case conditionIndexRole:
        return isCompactField(rule.field) ? FilterRuleRow::selectedCondition(rule)
                                          : FilterRuleRow::selectedOperator(rule);
    case valueKindRole:
        return isCompactField(rule.field) ? FilterValueEditor::kindName(FilterValueEditor::Kind::nothing)
                                          : FilterValueEditor::kindName(FilterValueEditor::kind(rule));
    case tagsSummaryRole:
    case tagItemsRole: {
        const auto* strings = std::get_if<FilterValue::Strings>(&rule.value.value);
        const std::vector<QString> selected = strings ? strings->values : std::vector<QString>{};
        if (role == tagsSummaryRole)
            return TagsValuePicker::summary(store_, selected);
        QVariantList items;
        for (const TagsValuePicker::Item& item : TagsValuePicker::items(store_, selected))
            items << QVariantMap{{QStringLiteral("tagId"), item.tagId},
                                 {QStringLiteral("title"), item.title},
                                 {QStringLiteral("on"), item.on}};
        return items;
    }
    case idTitlesRole: {
        QStringList titles;
        for (const FilterValueEditor::Choice& choice : idChoices(rule, store_))
            titles << choice.title;
        return titles;
    }
    case idIndexRole:
        return FilterValueEditor::selectedChoice(idChoices(rule, store_), storedId(rule));
    case amountRole:
    case unitIndexRole: {
        const auto* relative = std::get_if<FilterValue::Relative>(&rule.value.value);
        if (!relative)
            return role == amountRole ? QVariant(QString()) : QVariant(-1);
        return role == amountRole ? QVariant(QLocale().toString(relative->amount))
                                  : QVariant(int(relative->unit));
    }
    case dateTextRole: {
        const auto* date = std::get_if<FilterValue::Date>(&rule.value.value);
        return FilterValueEditor::shownDay(date ? date->text : QString(), store_.today()).description();
    }
    case fromTextRole:
    case toTextRole: {
        const auto* range = std::get_if<FilterValue::Range>(&rule.value.value);
        const QString stored = range ? (role == fromTextRole ? range->from : range->to) : QString();
        return FilterValueEditor::shownDay(stored, store_.today()).description();
    }
    case keywordIndexRole: {
        const auto* word = std::get_if<FilterValue::Keyword>(&rule.value.value);
        const std::vector<QString>& words = FilterValueEditor::keywords();
        for (size_t at = 0; at < words.size(); ++at)
            if (word && words[at] == word->value)
                return int(at);
        return -1;
    }
    case percentRole: {
        const auto* number = std::get_if<FilterValue::Number>(&rule.value.value);
        return QLocale().toString(FilterValueEditor::shownPercent(number ? number->value : 0));
    }
    case summaryRole:
        return CollectionRuleSummary::summary(rule, store_);
    default:
        return {};
    }
}

QHash<int, QByteArray> CollectionRuleRows::roleNames() const {
    return {
        {rowIdRole, "rowId"},
        {alternateRole, "alternate"},
        {fieldIndexRole, "fieldIndex"},
        {compactRole, "compact"},
        {conditionTitlesRole, "conditionTitles"},
        {conditionIndexRole, "conditionIndex"},
        {valueKindRole, "valueKind"},
        {tagsSummaryRole, "tagsSummary"},
        {tagItemsRole, "tagItems"},
        {idTitlesRole, "idTitles"},
        {idIndexRole, "idIndex"},
        {amountRole, "amount"},
        {unitIndexRole, "unitIndex"},
        {dateTextRole, "dateText"},
        {fromTextRole, "fromText"},
        {toTextRole, "toText"},
        {keywordIndexRole, "keywordIndex"},
        {percentRole, "percent"},
        {summaryRole, "summary"},
    };
}

QStringList CollectionRuleRows::fieldTitles() {
    QStringList titles;
    for (FilterField field : RuleVocabulary::fieldMenuOrder())
        titles << RuleVocabulary::fieldLabel(field);
    return titles;
}

QStringList CollectionRuleRows::unitTitles() {
    QStringList titles;
    for (RelativeUnit unit : allRelativeUnits())
        titles << RuleVocabulary::unitLabel(unit);
    return titles;
}

QStringList CollectionRuleRows::keywordTitles() {
    QStringList titles;
    for (const QString& word : FilterValueEditor::keywords())
        titles << FilterValueEditor::keywordTitle(word);
    return titles;
}

QVariantMap CollectionRuleRows::texts() {
    return {
        {QStringLiteral("rule"), uiText("collection.a11y.rule", "Rule")},
        {QStringLiteral("field"), uiText("collection.a11y.field", "Rule Field")},
        {QStringLiteral("condition"), uiText("collection.a11y.condition", "Rule Condition")},
        {QStringLiteral("operator"), uiText("collection.a11y.operator", "Rule Condition")},
        {QStringLiteral("removeRule"), uiText("collection.a11y.removeRule", "Remove Rule")},
        {QStringLiteral("addRule"), uiText("collection.a11y.addRule", "Add Rule")},
        {QStringLiteral("value"), uiText("collection.a11y.value", "Rule Value")},
        {QStringLiteral("date"), uiText("collection.a11y.date", "Date")},
        {QStringLiteral("amount"), uiText("collection.a11y.amount", "Amount")},
        {QStringLiteral("unit"), uiText("collection.a11y.unit", "Unit")},
        {QStringLiteral("percent"), uiText("collection.a11y.percent", "Percentage")},
        {QStringLiteral("tags"), uiText("collection.a11y.tags", "Tags")},
        {QStringLiteral("and"), uiText("collection.value.and", "and")},
    };
}

const CollectionEditorModel::Row* CollectionRuleRows::find(const QString& rowId) const {
    const QUuid id = QUuid::fromString(rowId);
    for (const CollectionEditorModel::Row& row : model_.rows())
        if (row.id == id)
            return &row;
    return nullptr;
}

void CollectionRuleRows::chooseField(const QString& rowId, int index) {
    const std::vector<FilterField>& order = RuleVocabulary::fieldMenuOrder();
    if (index < 0 || index >= int(order.size()))
        return;
    model_.setField(order[size_t(index)], QUuid::fromString(rowId));
}

void CollectionRuleRows::chooseCondition(const QString& rowId, int index) {
    const CollectionEditorModel::Row* row = find(rowId);
    if (!row || index < 0)
        return;
    const FilterRule rule = row->rule;
    if (isCompactField(rule.field)) {
        const std::vector<CompactOption> choices = FilterRuleRow::conditionChoices(rule);
        if (index < int(choices.size()))
            model_.applyCompact(choices[size_t(index)], row->id);
        return;
    }
    const std::vector<FilterOperator> choices = FilterRuleRow::operatorChoices(rule);
    if (index < int(choices.size()))
        model_.setOperator(choices[size_t(index)], row->id);
}

void CollectionRuleRows::toggleTag(const QString& rowId, const QString& tagId, bool on) {
    const CollectionEditorModel::Row* row = find(rowId);
    if (!row)
        return;
    const auto* strings = std::get_if<FilterValue::Strings>(&row->rule.value.value);
    const std::vector<QString> selected = strings ? strings->values : std::vector<QString>{};
    model_.setValue(FilterValue{FilterValue::Strings{TagsValuePicker::toggled(selected, tagId, on)}},
                    row->id);
}

void CollectionRuleRows::chooseId(const QString& rowId, int index) {
    const CollectionEditorModel::Row* row = find(rowId);
    if (!row)
        return;
    const std::vector<FilterValueEditor::Choice> choices = idChoices(row->rule, store_);
    if (index < 0 || index >= int(choices.size()))
        return;
    model_.setValue(FilterValue{FilterValue::Id{choices[size_t(index)].id}}, row->id);
}

void CollectionRuleRows::commitAmount(const QString& rowId, const QString& text) {
    const CollectionEditorModel::Row* row = find(rowId);
    const std::optional<qint64> typed = FilterValueEditor::wholeNumber(text);
    if (row && typed)
        model_.setValue(FilterValueEditor::committedAmount(row->rule, *typed), row->id);
}

void CollectionRuleRows::chooseUnit(const QString& rowId, int index) {
    const CollectionEditorModel::Row* row = find(rowId);
    const std::vector<RelativeUnit>& units = allRelativeUnits();
    if (row && index >= 0 && index < int(units.size()))
        model_.setValue(FilterValueEditor::chosenUnit(row->rule, units[size_t(index)]), row->id);
}

void CollectionRuleRows::commitDate(const QString& rowId, const QString& text) {
    const CollectionEditorModel::Row* row = find(rowId);
    if (!row)
        return;
    const auto* stored = std::get_if<FilterValue::Date>(&row->rule.value.value);
    const std::optional<FilterValue> picked = FilterValueEditor::pickedDate(text);
    // Today, shown for a text that is no day, is not written back until a day is picked.
    const bool showsToday = !stored || !DayDate::fromText(stored->text.trimmed());
    if (picked && !(showsToday && store_.today().description() == text.trimmed()))
        model_.setValue(*picked, row->id);
}

void CollectionRuleRows::commitRangeEnd(const QString& rowId, bool from, const QString& text) {
    const CollectionEditorModel::Row* row = find(rowId);
    if (!row)
        return;
    const auto* stored = std::get_if<FilterValue::Range>(&row->rule.value.value);
    const QString storedEnd = stored ? (from ? stored->from : stored->to) : QString();
    if (!DayDate::fromText(storedEnd.trimmed()) && store_.today().description() == text.trimmed())
        return;
    if (const std::optional<FilterValue> picked = FilterValueEditor::pickedRangeEnd(row->rule, from, text))
        model_.setValue(*picked, row->id);
}

void CollectionRuleRows::chooseKeyword(const QString& rowId, int index) {
    const CollectionEditorModel::Row* row = find(rowId);
    const std::vector<QString>& words = FilterValueEditor::keywords();
    if (row && index >= 0 && index < int(words.size()))
        model_.setValue(FilterValue{FilterValue::Keyword{words[size_t(index)]}}, row->id);
}

void CollectionRuleRows::commitPercent(const QString& rowId, const QString& text) {
    const CollectionEditorModel::Row* row = find(rowId);
    const std::optional<qint64> typed = FilterValueEditor::wholeNumber(text);
    if (row && typed)
        model_.setValue(FilterValueEditor::committedPercent(*typed), row->id);
}

void CollectionRuleRows::removeRow(const QString& rowId) {
    model_.removeRow(QUuid::fromString(rowId));
}

void CollectionRuleRows::addRowAfter(const QString& rowId) {
    model_.addRow(QUuid::fromString(rowId));
}

void CollectionRuleRows::moveRow(int from, int to) {
    if (model_.isReadOnly())
        return;
    model_.moveRows({qsizetype(from)}, qsizetype(to));
}

void CollectionRuleRows::deleteRow(int row) {
    if (model_.isReadOnly())
        return;
    model_.deleteRows({qsizetype(row)});
}

void CollectionRuleRows::sync() {
    const int before = count();
    applyKeyed(shown_, model_.rows());
    // The stripes follow the positions.
    if (!shown_.empty())
        emit dataChanged(index(0), index(count() - 1), {alternateRole});
    if (count() != before)
        emit countChanged();
}

} // namespace vorlenk

#include "moc_CollectionRuleRows.cpp"
