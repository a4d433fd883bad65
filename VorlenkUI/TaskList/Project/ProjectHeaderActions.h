#pragma once

#include "VorlenkCore/Records/Project.h"

#include <QColor>
#include <QPalette>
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

    // How the button is drawn: filled with the accent (an open project) or a deep green (a completed
    // one) under white or black text, whichever reads on that fill, 0.1 darker while pressed; on the
    // review page outlined in the separator ink with the secondary text. Readable on light and dark
    // windows alike.
    struct ButtonLook {
        QColor fill;
        QColor pressedFill;
        QColor ink;
        // The outline; transparent when filled.
        QColor border;
        bool operator==(const ButtonLook&) const = default;
    };
    static ButtonLook look(const CompleteButton& button, bool onReview, const QPalette& palette);
};

} // namespace vorlenk
