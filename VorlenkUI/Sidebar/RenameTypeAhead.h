#pragma once

#include "VorlenkUI/Model/SidebarItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

// Keys that arrive after a sidebar rename began and before its field took the keyboard, which a quick
// typist (New Project, then the name at once) means for that name: text and Backspace shape the name the
// field opens with, Return and Escape end the rename once the field opens, as they would in it. Nothing
// is taken once the field has had the keyboard. Main thread only.
class RenameTypeAhead {
public:
    struct Typed {
        QString text;
        // The Return or Escape that ends the rename once its field opens, if one came.
        std::optional<int> closingKey;

        bool operator==(const Typed&) const = default;
    };

    // A key-down while `renaming` is the item under rename (none: no rename); true when taken.
    bool take(const std::optional<SidebarItem>& renaming, int key, const QString& text);
    // The rename field of `item` took the keyboard: what was typed ahead for it, handed over once.
    Typed fieldFocused(const SidebarItem& item);
    // The rename moved to another item or ended: what was typed for the old one is dropped.
    void renamingChanged(const std::optional<SidebarItem>& renaming);

private:
    std::optional<SidebarItem> item_;
    Typed typed_;
    std::optional<SidebarItem> reached_;
};

} // namespace vorlenk
