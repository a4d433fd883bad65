// Calendar files from any bytes: a file reads or is refused with a calendar error, and the occurrences
// of one that reads, asked for a month far past any start, all overlap that month and come the same way
// each time.
#include "FuzzInput.h"
#include "Platform/Calendar/CalendarFile.h"
#include "Platform/Calendar/CalendarFileError.h"

#include <QLoggingCategory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What is skipped or cut off is logged; millions of runs need no such lines.
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false")), true);
    (void)quiet;
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    std::optional<CalendarFile> file;
    try {
        file = CalendarFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                   QStringLiteral("fuzz.ics"));
    } catch (const CalendarFileError&) {
        return 0;
    }
    file->name();
    file->color();
    static const QTimeZone berlin("Europe/Berlin");
    const QDateTime from(QDate(2025, 6, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime to(QDate(2025, 7, 1), QTime(0, 0), QTimeZone::utc());
    try {
        const std::vector<CalendarFileEvent> events = file->occurrences(from, to, berlin);
        for (const CalendarFileEvent& event : events) {
            const bool inside = event.end <= event.start ? event.start >= from && event.start < to
                                                         : event.start < to && event.end > from;
            fuzz::require(inside, "every occurrence overlaps the window", input);
        }
        fuzz::require(file->occurrences(from, to, berlin).size() == events.size(),
                      "occurrences come the same way each time", input);
    } catch (const CalendarFileError&) {
    }
    return 0;
}
