/*
 * Compares menus and entries by value down through their submenus, so two trees built at different
 * times can count as the same.
 */
#include "VorlenkUI/Shell/Menus/AppMenuItem.h"

#include <algorithm>

namespace vorlenk {

bool AppMenuItem::sameAs(const AppMenuItem& other) const {
    // Given both ends of each list, std::equal also compares lengths: a missing last child makes a
    // difference, and so does another order.
    return kind == other.kind && id == other.id && title == other.title && keySequence == other.keySequence &&
           shortcutText == other.shortcutText && enabled == other.enabled && checked == other.checked &&
           std::equal(children.begin(), children.end(), other.children.begin(), other.children.end(),
                      [](const AppMenuItem& a, const AppMenuItem& b) { return a.sameAs(b); });
}

bool AppMenu::sameAs(const AppMenu& other) const {
    return id == other.id && title == other.title &&
           std::equal(items.begin(), items.end(), other.items.begin(), other.items.end(),
                      [](const AppMenuItem& a, const AppMenuItem& b) { return a.sameAs(b); });
}

} // namespace vorlenk
