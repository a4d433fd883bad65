#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vorlenk {

// One line of the account menu: a section's title (empty for an untitled section), a status line with no
// action, a button, or a submenu with its own entries. The id is the line's accessibility identifier and
// how the view asks for it to run.
struct AccountMenuEntry {
    enum class Kind { section, status, button, submenu };

    Kind kind = Kind::button;
    QString id;
    QString title;
    QString symbol;
    bool enabled = true;
    bool destructive = false;
    std::vector<AccountMenuEntry> children;
    std::function<void()> action;
};

} // namespace vorlenk
