/*
 * Converts date buckets to text ids and back, and hashes them. Buckets without a date have fixed
 * names, while days and months carry a prefix followed by their date. The formatter and the parser
 * must change together, or ids already written stop being readable.
 */
#include "VorlenkCore/Dates/DateBucket.h"

#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

const QLatin1String dayPrefix{"day:"};
const QLatin1String monthPrefix{"month:"};

} // namespace

QString DateBucket::id() const {
    return std::visit(Overloaded{
                          [](const Day& bucket) { return dayPrefix + bucket.day.description(); },
                          [](const NextWeek&) { return QStringLiteral("nextWeek"); },
                          [](const RestOfMonth&) { return QStringLiteral("restOfMonth"); },
                          [](const Month& bucket) {
                              // Only year and month are written, so a bucket survives the round
                              // trip only if its firstDay is the first of the month.
                              return QString::asprintf("month:%04lld-%02lld",
                                                       static_cast<long long>(bucket.firstDay.year),
                                                       static_cast<long long>(bucket.firstDay.month));
                          },
                          [](const Later&) { return QStringLiteral("later"); },
                      },
                      value);
}

std::optional<DateBucket> DateBucket::parse(QStringView id) {
    if (id == QLatin1String("nextWeek")) {
        return nextWeek();
    }
    if (id == QLatin1String("restOfMonth")) {
        return restOfMonth();
    }
    if (id == QLatin1String("later")) {
        return later();
    }
    if (id.startsWith(dayPrefix)) {
        if (const auto parsed = DayDate::fromText(id.sliced(dayPrefix.size()))) {
            return day(*parsed);
        }
        return std::nullopt;
    }
    if (id.startsWith(monthPrefix)) {
        // The missing day is added so that the day parser can read it: "month:2025-04" is parsed
        // as "2025-04-01".
        if (const auto parsed =
                DayDate::fromText(id.sliced(monthPrefix.size()).toString() + QLatin1String("-01"))) {
            return month(*parsed);
        }
    }
    return std::nullopt;
}

// The alternative's index is hashed with the date, as the day 2025-04-01 and the month starting
// then hold the same date but are unequal. Buckets without a date share an empty one and differ by
// index alone.
size_t qHash(const DateBucket& bucket, size_t seed) {
    const DayDate day = std::visit(Overloaded{
                                       [](const DateBucket::Day& b) { return b.day; },
                                       [](const DateBucket::Month& b) { return b.firstDay; },
                                       [](const auto&) { return DayDate{}; },
                                   },
                                   bucket.value);
    return qHashMulti(seed, bucket.value.index(), day);
}

} // namespace vorlenk
