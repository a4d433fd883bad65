#include "VorlenkUI/Sidebar/RenameTypeAhead.h"

#include <algorithm>

namespace vorlenk {

bool RenameTypeAhead::take(const std::optional<SidebarItem>& renaming, int key, const QString& text) {
    if (!renaming || reached_ == renaming)
        return false;
    if (item_ != renaming) {
        item_ = renaming;
        typed_ = {};
    }
    // What follows the closing key would have gone past the field too.
    if (typed_.closingKey)
        return true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        typed_.closingKey = key;
        return true;
    }
    if (key == Qt::Key_Backspace) {
        typed_.text.chop(1);
        return true;
    }
    if (text.isEmpty() || std::ranges::any_of(text, [](QChar c) { return !c.isPrint(); }))
        return false;
    typed_.text += text;
    return true;
}

RenameTypeAhead::Typed RenameTypeAhead::fieldFocused(const SidebarItem& item) {
    reached_ = item;
    if (item_ != item)
        return {};
    item_.reset();
    return std::exchange(typed_, Typed{});
}

void RenameTypeAhead::renamingChanged(const std::optional<SidebarItem>& renaming) {
    if (item_ != renaming) {
        item_.reset();
        typed_ = {};
    }
    if (reached_ != renaming)
        reached_.reset();
}

} // namespace vorlenk
