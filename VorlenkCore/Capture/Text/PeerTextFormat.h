#pragma once

#include "VorlenkCore/Capture/Text/OutlineLine.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/Weekday.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// One to-do copied with its details out of another task manager.
struct PeerRichTask {
    QString title;
    std::optional<QString> notes;
    // As written, duplicates kept.
    QStringList tags;
    std::optional<DayDate> startDate;

    bool operator==(const PeerRichTask&) const = default;
};

size_t qHash(const PeerRichTask& task, size_t seed = 0);

// The two shapes of text that people paste from another task manager: a single to-do with its notes
// and "Tags:" and "When:" lines, and list lines such as «- [ ] 3/14/2025 File taxes (4/15/2025)».
struct PeerTextFormat {
    // None unless the text has at least three lines, one of them a "Tags:" or "When:" line, and a title
    // line before them.
    static std::optional<PeerRichTask> parseRich(const QString& text, const DayDate& today,
                                                 Weekday weekStart);
    // Never fails: a line that is no to-do line is a plain open title. Never a child.
    static OutlineLine outlineLine(const QString& line);
    // Month/day/year with a four-digit year from 100 on, a real day of that month; nothing else.
    static std::optional<DayDate> usDate(const QString& text);
};

} // namespace vorlenk
