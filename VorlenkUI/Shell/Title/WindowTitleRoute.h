#pragma once

#include "VorlenkUI/Shell/Pages/PageTitles.h"

#include <QPointer>

namespace vorlenk {

// Carries one kept page's title into the window's page titles: on the page's first evaluation and then
// only when the title's key changes, so a new rename callback alone leaves the stored title as it was.
// Without a page or a table it routes nothing and the window shows its fallback. Main thread only.
class WindowTitleRoute {
public:
    WindowTitleRoute(std::optional<ViewPage> page, PageTitles* titles)
        : page_(std::move(page)), titles_(titles) {}

    // The page evaluated its title; true when it was stored.
    bool evaluate(const WindowTitle& title);

private:
    std::optional<ViewPage> page_;
    QPointer<PageTitles> titles_;
    std::optional<WindowTitleKey> last_;
};

} // namespace vorlenk
