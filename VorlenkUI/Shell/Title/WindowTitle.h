#pragma once

#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Shell/Title/WindowTitleKey.h"

#include <QUrl>
#include <functional>

namespace vorlenk {

struct ListModel;

// What a page puts in the window's title bar: its title, the symbol before it (or, on a project's page,
// the project's ring), an optional tint, an optional in-place rename, an optional accessory view after
// the title, and the slot menu flag and scope the window chrome reads. The title bar draws the first
// five; all of them but the callback and the view itself make up the change key.
struct WindowTitle {
    QString title;
    Glyph glyph = Glyph::system(QString());
    // None draws the mark in the secondary ink.
    std::optional<QColor> tint{};
    // When present the title is edited in place and the accepted new name comes here.
    std::function<void(const QString&)> rename{};
    // The view shown after the title, by its resource address.
    std::optional<QUrl> accessory{};
    std::optional<ProjectTitleRing> project{};
    bool slotMenu = false;
    std::optional<QString> scope{};

    WindowTitleKey key() const;

    // The title a page shows until it has routed its own: the view's title and symbol, or, on a pinned
    // page, the title and glyph of the page's list model (`pinnedModel`). No tint, rename, accessory,
    // ring, slot menu or scope.
    static WindowTitle fallback(const ViewPage& page, const ListModel* pinnedModel);
};

} // namespace vorlenk
