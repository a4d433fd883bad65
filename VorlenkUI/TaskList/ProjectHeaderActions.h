#pragma once

#include "VorlenkCore/Records/Project.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The two small actions of a project page: the logged-tasks toggle in the logged section's header and
// the button that completes or reopens the project beside the page's title.
struct ProjectHeaderActions {
    // "Show 3 logged tasks" while hidden, "Hide 3 logged tasks" while shown.
    static QString loggedToggleTitle(qint64 count, bool isShown);

    struct CompleteButton {
        QString title;
        // Only for a completed project: what the click does.
        QString help;
        QString identifier;
        bool completed = false;
        bool operator==(const CompleteButton&) const = default;
    };
    // None when the project is gone.
    static std::optional<CompleteButton> completeButton(const std::optional<Project>& project);
};

} // namespace vorlenk
