/*
 * Turns one filter rule into a line of text: the field's label first, then either a single compact
 * phrase or the operator's label followed by the value. What the value looks like depends on the
 * type held in the rule's variant, and the store is consulted only to swap tag, area and project
 * ids for names. Nothing is kept between calls, so a renamed tag shows its new name the next time
 * the text is asked for.
 */
#include "VorlenkUI/Collections/CollectionRuleSummary.h"

#include "Platform/Text/ListText.h"
#include "VorlenkUI/Collections/CompactOption.h"
#include "VorlenkUI/Collections/RuleVocabulary.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>

namespace vorlenk {

QString CollectionRuleSummary::summary(const FilterRule& rule, const WorkspaceStore& store) {
    const QString field = RuleVocabulary::fieldLabel(rule.field);
    // The compact label is built from operator and value together, so this branch returns before
    // valueText() could add the value a second time.
    if (isCompactField(rule.field))
        return field + QLatin1Char(' ') + CompactOption{rule.op, rule.value}.label(rule.field);
    const QString value = valueText(rule, store);
    QString text = field + QLatin1Char(' ') + RuleVocabulary::operatorLabel(rule.op);
    // Without a value the line ends at the operator's label, with no trailing space.
    if (!value.isEmpty())
        text += QLatin1Char(' ') + value;
    return text;
}

QString CollectionRuleSummary::valueText(const FilterRule& rule, const WorkspaceStore& store) {
    return std::visit(
        [&](const auto& value) -> QString {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, FilterValue::Strings>) {
                QStringList entries;
                for (const QString& entry : value.values) {
                    // Only entries of the tags field are looked up; the strings of other fields
                    // stay literal even if one happens to equal a tag's id.
                    const std::optional<Tag> tag =
                        rule.field == FilterField::tags ? store.tag(ID<Tag>(entry)) : std::nullopt;
                    entries << (tag ? tag->name : entry);
                }
                return entries.isEmpty() ? QString() : ListText::join(entries, ListText::Kind::disjunction);
            } else if constexpr (std::is_same_v<V, FilterValue::Id>) {
                if (!value.value)
                    return {};
                // A failed lookup in either branch falls through to the raw id below.
                if (rule.field == FilterField::area)
                    if (const std::optional<Area> area = store.area(ID<Area>(*value.value)))
                        return area->name;
                if (rule.field == FilterField::project)
                    if (const std::optional<Project> project = store.project(ID<Project>(*value.value)))
                        return project->name;
                return *value.value;
            } else if constexpr (std::is_same_v<V, FilterValue::Relative>) {
                return QString::number(value.amount) + QLatin1Char(' ') +
                       RuleVocabulary::unitLabel(value.unit);
            } else if constexpr (std::is_same_v<V, FilterValue::Date>) {
                return value.text;
            } else if constexpr (std::is_same_v<V, FilterValue::Range>) {
                // Both ends are joined unconditionally, so this text is never empty, even when an
                // end is.
                return value.from + QStringLiteral(" \u2013 ") + value.to;
            } else if constexpr (std::is_same_v<V, FilterValue::Bool>) {
                return value.value ? uiText("collection.summary.yes", "yes")
                                   : uiText("collection.summary.no", "no");
            } else if constexpr (std::is_same_v<V, FilterValue::Keyword>) {
                return value.value;
            } else if constexpr (std::is_same_v<V, FilterValue::Number>) {
                // Shortest form gives the fewest digits that read back as the same double, so 0.1
                // does not grow a tail of rounding digits.
                return QLocale().toString(value.value, 'g', QLocale::FloatingPointShortest);
            } else {
                return {};
            }
        },
        rule.value.value);
}

} // namespace vorlenk
