#include "VorlenkUI/Shell/WindowTitle.h"

#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

namespace vorlenk {

WindowTitleKey WindowTitle::key() const {
    return {title, glyph, tint, bool(rename), accessory.has_value(), project, slotMenu, scope};
}

QString WindowTitle::fallbackSymbol(AppView view) {
    switch (view) {
    case AppView::lists:
        return QStringLiteral("list.bullet.rectangle");
    case AppView::tags:
        return QStringLiteral("tag");
    case AppView::forecast:
        return QStringLiteral("calendar.badge.clock");
    case AppView::review:
        return QStringLiteral("cup.and.saucer");
    case AppView::collections:
        return QStringLiteral("folder.badge.gearshape");
    case AppView::logbook:
        return QStringLiteral("book");
    case AppView::trash:
        return QStringLiteral("trash");
    }
    return {};
}

WindowTitle WindowTitle::fallback(const ViewPage& page, const ListModel* pinnedModel) {
    WindowTitle title;
    if (page.pin && pinnedModel) {
        title.title = pinnedModel->title;
        title.glyph = pinnedModel->glyph;
        return title;
    }
    title.title = AppViewLabels::title(page.view);
    title.glyph = Glyph::system(fallbackSymbol(page.view));
    return title;
}

} // namespace vorlenk
