#include "VorlenkUI/Popovers/DateFieldModel.h"

#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include <QLocale>
#include <algorithm>

namespace vorlenk {

DateFieldModel::DateFieldModel(DayDate today, Calendar calendar, QObject* parent)
    : QObject(parent), today_(today), calendar_(std::move(calendar)) {}

void DateFieldModel::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    emit textChanged();
    setHighlighted(0);
}

void DateFieldModel::setHighlighted(int highlighted) {
    highlighted = std::max(highlighted, 0);
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    emit highlightedChanged();
}

DateInput DateFieldModel::interpretation() const {
    return NaturalLanguageDate::interpret(text_, today_, calendar_, Weekday::monday);
}

bool DateFieldModel::isUnreadable() const {
    return std::holds_alternative<DateInput::Unparsed>(interpretation().value);
}

std::vector<DayDate> DateFieldModel::suggestions() const {
    return NaturalLanguageDate::suggestions(text_, today_, calendar_);
}

std::optional<DayDate> DateFieldModel::highlightedDay() const {
    const std::vector<DayDate> days = suggestions();
    if (days.empty())
        return std::nullopt;
    return days[std::min<size_t>(size_t(highlighted_), days.size() - 1)];
}

QVariantList DateFieldModel::suggestionRows() const {
    const QLocale locale;
    QVariantList rows;
    for (const DayDate& day : suggestions())
        rows.append(QVariantMap{
            {QStringLiteral("day"), day.description()},
            {QStringLiteral("label"), NaturalLanguageDate::hintLabel(day, today_, calendar_, locale)},
            {QStringLiteral("description"), day.description()},
        });
    return rows;
}

void DateFieldModel::moveHighlight(int delta) {
    const int count = int(suggestions().size());
    if (count == 0)
        return;
    setHighlighted(((highlighted_ + delta) % count + count) % count);
}

bool DateFieldModel::commitOnReturn(const Commit& commit) const {
    if (std::holds_alternative<DateInput::Empty>(interpretation().value)) {
        commit(std::nullopt);
        return true;
    }
    if (const std::optional<DayDate> day = highlightedDay()) {
        commit(day);
        return true;
    }
    return false;
}

} // namespace vorlenk

#include "moc_DateFieldModel.cpp"
