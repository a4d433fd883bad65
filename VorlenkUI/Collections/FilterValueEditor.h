#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The value half of a rule row for the fields that are not compact: which editor the rule's value
// calls for (the kind of value, and for lists and ids the field), the choices of the project, area and
// keyword pickers, and the complete new value each edit writes. It never changes a rule itself; the row
// hands the new value to the editor model. Values the edit combines with the input (the unit kept when
// the amount changes, the other end of a range) are the given rule's.
struct FilterValueEditor {
    enum class Kind { nothing, tags, project, area, relative, date, range, keyword, percent };

    // One choice of the project or area picker: none stands for no id.
    struct Choice {
        std::optional<QString> id;
        QString title;
        bool operator==(const Choice&) const = default;
    };

    static Kind kind(const FilterRule& rule);
    static QString kindName(Kind kind);

    // "None", the open projects without an area, then those of each area in order, and "Unavailable"
    // last for a stored id that names none of them.
    static std::vector<Choice> projectChoices(const WorkspaceStore& store,
                                              const std::optional<QString>& stored);
    // "None", the areas in order, and "Unavailable" for a stored id that names none of them.
    static std::vector<Choice> areaChoices(const WorkspaceStore& store, const std::optional<QString>& stored);
    // The position of the stored id among the choices.
    static int selectedChoice(const std::vector<Choice>& choices, const std::optional<QString>& stored);

    // A committed amount: 0 and below become 1; no upper bound. The unit stays.
    static FilterValue committedAmount(const FilterRule& rule, qint64 amount);
    static FilterValue chosenUnit(const FilterRule& rule, RelativeUnit unit);
    // The whole number of the text in the locale; none when it is not one.
    static std::optional<qint64> wholeNumber(const QString& text, const QLocale& locale = QLocale());

    // The day a date field shows: the stored text's day, else today (which is not written back).
    static DayDate shownDay(const QString& stored, const DayDate& today);
    // A day picked in the date field, as text ("YYYY-MM-DD" after trimming): the date value, none when it
    // is no day.
    static std::optional<FilterValue> pickedDate(const QString& typed);
    // One end of a range picked; the other end kept as stored. None when the text is no day.
    static std::optional<FilterValue> pickedRangeEnd(const FilterRule& rule, bool from, const QString& typed);

    // Exactly "complete" and "incomplete", whatever the field.
    static const std::vector<QString>& keywords();
    static QString keywordTitle(const QString& keyword);

    // The percentage shown: the stored number with its fraction dropped; 0 for a number that is not a
    // finite whole number in range.
    static qint64 shownPercent(double stored);
    // A committed percentage, clamped to 0…100.
    static FilterValue committedPercent(qint64 typed);
};

} // namespace vorlenk
