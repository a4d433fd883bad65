#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace vorlenk {

// A project inside a task list: its progress ring, its name verbatim on one line, and its start date
// whenever it has one ("dMMM" in today's year, "dMMMy" otherwise). A click opens the project's page.
struct ProjectRowContent {
    QString name;
    // Completed ÷ total of the project's tasks; 0 without tasks.
    double completion = 0;
    bool isCompleted = false;
    std::optional<QString> startText{};
    double spacing = 10;
    double verticalPadding = 5;
    double ringSize = 20;

    static ProjectRowContent make(const Project& project, const ProjectTaskTally& tally, const DayDate& today,
                                  const Calendar& calendar, RowDensity density,
                                  const QLocale& locale = QLocale());

    bool operator==(const ProjectRowContent&) const = default;
};

} // namespace vorlenk
