/*
 * Reads calendars and their event occurrences from a list of iCalendar files. Both queries walk
 * the paths in order and load each file anew through loaded, which turns a failure into an absent
 * value so that one bad file does not stop the rest. The path serves as the calendar's id in both
 * results, which is how an excluded id is matched to its file.
 */
#include "VorlenkCore/Lists/Agenda/CalendarFileSource.h"

#include "Platform/Calendar/CalendarFile.h"
#include "Platform/Calendar/CalendarFileError.h"
#include "Platform/Log/LogCategories.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

// Only CalendarFileError is caught; any other exception passes through to the caller.
std::optional<CalendarFile> loaded(const QString& path) {
    try {
        return CalendarFile::load(path);
    } catch (const CalendarFileError& error) {
        qCWarning(lcCalendar).noquote() << "Calendar file skipped:" << error.what();
        return std::nullopt;
    }
}

QString titleOf(const CalendarFile& file) {
    const QString name = file.name();
    // Only the last suffix is dropped, so "team.work.ics" is titled "team.work".
    return name.isEmpty() ? QFileInfo(file.origin()).completeBaseName() : name;
}

// The file's colour written as "#RRGGBB" or "#RRGGBBAA" (the alpha is not shown), in upper case; any
// other form, a colour name included, gives the neutral grey.
QString colorHexOf(const CalendarFile& file) {
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2})?$"));
    // "#ff8800cc" gives "#FF8800": the optional last pair is matched but not captured.
    const QRegularExpressionMatch match = hex.match(file.color());
    return match.hasMatch() ? u'#' + match.captured(1).toUpper()
                            : QString::fromLatin1(CalendarEvent::fallbackColorHex);
}

} // namespace

CalendarFileSource::CalendarFileSource(QStringList paths, Calendar calendar)
    : paths_(std::move(paths)), calendar_(std::move(calendar)) {}

std::vector<CalendarInfo> CalendarFileSource::calendars() const {
    std::vector<CalendarInfo> result;
    for (const QString& path : paths_) {
        if (const auto file = loaded(path)) {
            result.push_back(CalendarInfo{path, titleOf(*file), colorHexOf(*file), QString()});
        }
    }
    // The source title is empty for each calendar made here, so the title decides; equal titles
    // keep the order of the paths.
    std::stable_sort(result.begin(), result.end(), [](const CalendarInfo& l, const CalendarInfo& r) {
        return std::tie(l.sourceTitle, l.title) < std::tie(r.sourceTitle, r.title);
    });
    return result;
}

std::vector<CalendarEvent> CalendarFileSource::events(const CalendarWindow::Interval& interval,
                                                      const QSet<QString>& excluding) const {
    std::vector<CalendarEvent> result;
    for (const QString& path : paths_) {
        // Tested before loading, so an excluded file is neither read nor logged.
        if (excluding.contains(path)) {
            continue;
        }
        const auto file = loaded(path);
        if (!file) {
            continue;
        }
        // Title and colour belong to the file, so they are worked out once and repeated on each of
        // its occurrences.
        const QString title = titleOf(*file);
        const QString colorHex = colorHexOf(*file);
        for (const CalendarFileEvent& occurrence :
             file->occurrences(interval.start, interval.end, calendar_.timeZone)) {
            result.push_back(CalendarEvent::make(
                occurrence.uid, occurrence.title, occurrence.start, occurrence.end, occurrence.isAllDay,
                occurrence.isRecurring, path, title, colorHex, occurrence.location, occurrence.notes));
        }
    }
    // The events stand file by file, not sorted by time across files.
    return result;
}

} // namespace vorlenk
