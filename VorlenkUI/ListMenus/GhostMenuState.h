#pragma once

namespace vorlenk {

// Whether a projected occurrence's menu is open, and on which page: the action list, the move calendar
// or the series' repeat editor. Owned by the row; closing writes the whole state back to closed on
// the action list.
struct GhostMenuState {
    enum class Page { menu, move, repeatEditor };

    bool isOpen = false;
    Page page = Page::menu;

    static GhostMenuState closed() { return {}; }

    bool operator==(const GhostMenuState&) const = default;
};

} // namespace vorlenk
