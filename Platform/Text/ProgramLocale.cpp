#include "Platform/Text/ProgramLocale.h"

#include <array>

namespace vorlenk {

namespace {

bool uses24Hours(const QLocale& locale) {
    return !locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("AP"), Qt::CaseInsensitive);
}

// 0 for day before month, 1 for month before day, 2 for the year first.
int dateOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype year = format.indexOf(u'y');
    const qsizetype month = format.indexOf(u'M');
    const qsizetype day = format.indexOf(u'd');
    // "yyyy-MM-dd" has the year at 0 and the month at 5, giving 2; "M/d/yy" has the month at 0 and
    // the day at 2, giving 1.
    if (year >= 0 && year < month)
        return 2;
    return day < month ? 0 : 1;
}

// The weights rank the habits: a shared week start alone scores 4 and beats a shared clock and
// date order together, at 3.
int shared(const QLocale& a, const QLocale& b) {
    return (a.firstDayOfWeek() == b.firstDayOfWeek() ? 4 : 0) + (uses24Hours(a) == uses24Hours(b) ? 2 : 0) +
           (dateOrder(a) == dateOrder(b) ? 1 : 0);
}

} // namespace

QLocale ProgramLocale::forSystem(const QLocale& system) {
    // The C locale's words are English already; a system set to it keeps its plain forms.
    if (system.language() == QLocale::English || system.language() == QLocale::C)
        return system;
    const QLocale sameRegion(QLocale::English, system.territory());
    // QLocale may substitute another territory when it has no such locale, so the result is
    // checked.
    if (sameRegion.territory() == system.territory())
        return sameRegion;
    static const std::array<QLocale::Territory, 6> standIns{QLocale::UnitedKingdom, QLocale::UnitedStates,
                                                            QLocale::Israel,        QLocale::Canada,
                                                            QLocale::Sweden,        QLocale::HongKong};
    QLocale best(QLocale::English, standIns.front());
    for (const QLocale::Territory territory : standIns) {
        const QLocale candidate(QLocale::English, territory);
        if (shared(candidate, system) > shared(best, system))
            best = candidate;
    }
    return best;
}

} // namespace vorlenk
