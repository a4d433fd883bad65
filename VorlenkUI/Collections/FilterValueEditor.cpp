/*
 * Decides which editor a rule's value needs, fills the project and area pickers, and converts user
 * input into complete replacement values. The type held in the value variant drives the choice of
 * editor, so an edit that writes another type also changes the editor shown. Picker lists are
 * built first and then passed to selectedChoice with the same stored id. Typed text goes through a
 * parser that can fail, and an empty optional means there is no value to write; amounts and
 * percentages are forced into range instead.
 */
#include "VorlenkUI/Collections/FilterValueEditor.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

#include <QDate>
#include <cmath>

namespace vorlenk {

namespace {

QString missingTitle() {
    return uiText("collection.value.missing", "Unavailable");
}

QString noneTitle() {
    return uiText("collection.value.none", "None");
}

// Must run after the real entries are in the list, since it appends only when none of them carries
// the stored id. An empty stored id needs no extra entry because "None" already stands for it.
void addMissing(std::vector<FilterValueEditor::Choice>& choices, const std::optional<QString>& stored) {
    if (!stored)
        return;
    for (const FilterValueEditor::Choice& choice : choices)
        if (choice.id == stored)
            return;
    choices.push_back({stored, missingTitle()});
}

// A day the date field can stand for: one the calendar has (the text reader alone lets "02-31" through).
std::optional<DayDate> typedDay(const QString& typed) {
    const std::optional<DayDate> day = DayDate::fromText(typed.trimmed());
    if (!day || !QDate(int(day->year), int(day->month), int(day->day)).isValid())
        return std::nullopt;
    return day;
}

} // namespace

// The variant's type is checked at compile time for each alternative, and the field is consulted
// only for string lists and ids. A string list on a field other than tags, an id on a field other
// than project or area, and value types not named here, such as Bool, give Kind::nothing.
FilterValueEditor::Kind FilterValueEditor::kind(const FilterRule& rule) {
    return std::visit(
        [&](const auto& value) -> Kind {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, FilterValue::Strings>)
                return rule.field == FilterField::tags ? Kind::tags : Kind::nothing;
            else if constexpr (std::is_same_v<V, FilterValue::Id>)
                return rule.field == FilterField::project ? Kind::project
                       : rule.field == FilterField::area  ? Kind::area
                                                          : Kind::nothing;
            else if constexpr (std::is_same_v<V, FilterValue::Relative>)
                return Kind::relative;
            else if constexpr (std::is_same_v<V, FilterValue::Date>)
                return Kind::date;
            else if constexpr (std::is_same_v<V, FilterValue::Range>)
                return Kind::range;
            else if constexpr (std::is_same_v<V, FilterValue::Keyword>)
                return Kind::keyword;
            else if constexpr (std::is_same_v<V, FilterValue::Number>)
                return Kind::percent;
            else
                return Kind::nothing;
        },
        rule.value.value);
}

namespace {

// The table holds one row per Kind and its size is written out, so a new Kind needs both a row
// here and a larger count.
constexpr RawTable<FilterValueEditor::Kind, 9> kindNames{{
    {FilterValueEditor::Kind::nothing, u"nothing"},
    {FilterValueEditor::Kind::tags, u"tags"},
    {FilterValueEditor::Kind::project, u"project"},
    {FilterValueEditor::Kind::area, u"area"},
    {FilterValueEditor::Kind::relative, u"relative"},
    {FilterValueEditor::Kind::date, u"date"},
    {FilterValueEditor::Kind::range, u"range"},
    {FilterValueEditor::Kind::keyword, u"keyword"},
    {FilterValueEditor::Kind::percent, u"percent"},
}};

} // namespace

QString FilterValueEditor::kindName(Kind kind) {
    return rawOf(kindNames, kind);
}

std::vector<FilterValueEditor::Choice>
FilterValueEditor::projectChoices(const WorkspaceStore& store, const std::optional<QString>& stored) {
    // "None" comes first with an empty id, so a rule without a stored id selects position 0.
    std::vector<Choice> choices{{std::nullopt, noneTitle()}};
    const auto add = [&](const std::vector<Project>& projects) {
        for (const Project& project : projects) {
            // Each project is looked up again by its id to get the name; if that lookup finds
            // nothing, the id's text serves as the title so the entry is still listed.
            const std::optional<Project> found = store.project(project.id);
            choices.push_back({project.id.rawValue, found ? found->name : project.id.rawValue.toString()});
        }
    };
    add(store.projects(std::nullopt));
    for (const Area& area : store.areas())
        add(store.projects(area.id));
    addMissing(choices, stored);
    return choices;
}

std::vector<FilterValueEditor::Choice> FilterValueEditor::areaChoices(const WorkspaceStore& store,
                                                                      const std::optional<QString>& stored) {
    std::vector<Choice> choices{{std::nullopt, noneTitle()}};
    for (const Area& area : store.areas()) {
        const std::optional<Area> found = store.area(area.id);
        choices.push_back({area.id.rawValue, found ? found->name : area.id.rawValue.toString()});
    }
    addMissing(choices, stored);
    return choices;
}

// Comparing optionals makes an empty stored id match the "None" entry. For lists built above with
// the same stored id there is a match, at the latest the "Unavailable" entry; -1 is left for other
// lists.
int FilterValueEditor::selectedChoice(const std::vector<Choice>& choices,
                                      const std::optional<QString>& stored) {
    for (size_t index = 0; index < choices.size(); ++index)
        if (choices[index].id == stored)
            return int(index);
    return -1;
}

// A rule that does not hold a relative value yet starts in days. With 3 weeks stored, an amount of
// 10 gives 10 weeks and an amount of -5 gives 1 week.
FilterValue FilterValueEditor::committedAmount(const FilterRule& rule, qint64 amount) {
    const auto* relative = std::get_if<FilterValue::Relative>(&rule.value.value);
    const RelativeUnit unit = relative ? relative->unit : RelativeUnit::days;
    return FilterValue{FilterValue::Relative{std::max<qint64>(amount, 1), unit}};
}

// The counterpart of committedAmount: the amount is carried over and the unit replaced, so 3 weeks
// becomes 3 months. Without a relative value to carry over, the amount starts at 1.
FilterValue FilterValueEditor::chosenUnit(const FilterRule& rule, RelativeUnit unit) {
    const auto* relative = std::get_if<FilterValue::Relative>(&rule.value.value);
    return FilterValue{FilterValue::Relative{relative ? relative->amount : 1, unit}};
}

std::optional<qint64> FilterValueEditor::wholeNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    // The locale is tried first because grouping marks differ: a German locale reads "1.500" as
    // 1500, which the plain conversion below would reject. Both attempts report through ok, so the
    // second result replaces the first, and empty text fails both.
    const qint64 number = locale.toLongLong(text.trimmed(), &ok);
    if (ok)
        return number;
    // Digits typed without the locale's grouping still count.
    const qint64 plain = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(plain) : std::nullopt;
}

DayDate FilterValueEditor::shownDay(const QString& stored, const DayDate& today) {
    return DayDate::fromText(stored.trimmed()).value_or(today);
}

std::optional<FilterValue> FilterValueEditor::pickedDate(const QString& typed) {
    const std::optional<DayDate> day = typedDay(typed);
    if (!day)
        return std::nullopt;
    // The text is written from the parsed day rather than from what was typed, so surrounding
    // spaces do not reach the rule.
    return FilterValue{FilterValue::Date{day->description()}};
}

std::optional<FilterValue> FilterValueEditor::pickedRangeEnd(const FilterRule& rule, bool from,
                                                             const QString& typed) {
    const std::optional<DayDate> day = typedDay(typed);
    if (!day)
        return std::nullopt;
    // Starts from the stored range so that the end not being edited survives. With 2024-01-01 to
    // 2024-02-01 stored, picking 2024-03-01 with from = false gives 2024-01-01 to 2024-03-01. A
    // rule holding another kind of value starts from a default Range.
    FilterValue::Range range;
    if (const auto* stored = std::get_if<FilterValue::Range>(&rule.value.value))
        range = *stored;
    (from ? range.from : range.to) = day->description();
    return FilterValue{range};
}

const std::vector<QString>& FilterValueEditor::keywords() {
    static const std::vector<QString> words{QStringLiteral("complete"), QStringLiteral("incomplete")};
    return words;
}

QString FilterValueEditor::keywordTitle(const QString& keyword) {
    if (keyword == QStringLiteral("complete"))
        return uiText("collection.value.complete", "complete");
    if (keyword == QStringLiteral("incomplete"))
        return uiText("collection.value.incomplete", "incomplete");
    return keyword;
}

// Converting a double that does not fit into qint64 is undefined behaviour, hence the check before
// the cast. NaN needs isfinite, because it compares false against the limit. The result is not
// clamped to a percentage: 33.9 shows 33 and 250.0 shows 250.
qint64 FilterValueEditor::shownPercent(double stored) {
    // A stored number outside the whole-number range (or not a number at all) must not end the program.
    if (!std::isfinite(stored) || std::fabs(stored) >= 9.0e15)
        return 0;
    return qint64(std::trunc(stored));
}

FilterValue FilterValueEditor::committedPercent(qint64 typed) {
    // Clamping happens on the integer, so the stored double is a whole number from 0 to 100 and
    // shownPercent gives it back unchanged.
    return FilterValue{FilterValue::Number{double(std::clamp<qint64>(typed, 0, 100))}};
}

} // namespace vorlenk
