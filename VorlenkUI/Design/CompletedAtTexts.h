#pragma once

#include "VorlenkCore/Dates/Calendar.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace vorlenk {

// The completion texts of many rows read against one instant, each equal to what PresentationTexts gives
// for it alone. A date's text is made once for all the rows completed that day: a long Logbook holds
// tens of thousands of rows over a few thousand days, and formatting each row's date on its own held
// the window for most of the time its lines took.
class CompletedAtTexts {
public:
    CompletedAtTexts(const QTimeZone& zone, const QDateTime& now, const QLocale& locale = QLocale());

    // PresentationTexts::completedAtText.
    QString text(const QDateTime& completedAt);
    // PresentationTexts::completedLine, for the text `text` gave for the same instant.
    QString line(const QString& text) const;

private:
    QTimeZone zone_;
    QLocale locale_;
    Calendar calendar_;
    QDate today_;
    QString lineFormat_;
    QHash<QDate, QString> days_;
};

} // namespace vorlenk
