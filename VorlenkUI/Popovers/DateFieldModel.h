#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateInput.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The typed date field of the date popover: the text, which suggested day is highlighted, and the day
// and calendar the text is read against, fixed when the field opens (an open popover keeps reading
// against the day it was opened on). The field always opens empty. Every edit of the text puts the
// highlight back on the first suggestion; the arrows move it with wrap-around. Return commits the
// highlighted suggestion, never the reading itself, so a weekday word can be taken one or two weeks on;
// blank text clears the date and unreadable text commits nothing. Setters notify only on change.
// Main thread only.
class DateFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popover")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(bool isUnreadable READ isUnreadable NOTIFY textChanged)
    Q_PROPERTY(QVariantList suggestionRows READ suggestionRows NOTIFY textChanged)

public:
    using Commit = std::function<void(const std::optional<DayDate>&)>;

    DateFieldModel(DayDate today, Calendar calendar, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    int highlighted() const { return highlighted_; }
    void setHighlighted(int highlighted);
    const DayDate& today() const { return today_; }
    const Calendar& calendar() const { return calendar_; }

    // The text read with Monday as the week's first day.
    DateInput interpretation() const;
    bool isUnreadable() const;
    // At most three days: none, the day read, or a weekday and the same weekday one and two weeks on.
    std::vector<DayDate> suggestions() const;
    std::optional<DayDate> highlightedDay() const;
    // One entry per suggestion: day (text form), label (the hint) and description ("yyyy-mm-dd").
    QVariantList suggestionRows() const;

    Q_INVOKABLE void moveHighlight(int delta);
    // The Return rule: whether anything was committed.
    bool commitOnReturn(const Commit& commit) const;

signals:
    void textChanged();
    void highlightedChanged();

private:
    QString text_;
    int highlighted_ = 0;
    DayDate today_;
    Calendar calendar_;
};

} // namespace vorlenk
