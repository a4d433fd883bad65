#include "VorlenkUI/Shell/Title/WindowTitle.h"

#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

namespace vorlenk {

WindowTitleKey WindowTitle::key() const {
    return {title, glyph, tint, bool(rename), accessory.has_value(), project, slotMenu, scope};
}

WindowTitle WindowTitle::fallback(const ViewPage& page, const ListModel* pinnedModel) {
    WindowTitle title;
    if (page.pin && pinnedModel) {
        title.title = pinnedModel->title;
        title.glyph = pinnedModel->glyph;
        return title;
    }
    title.title = AppViewLabels::title(page.view);
    title.glyph = Glyph::system(AppViewLabels::glyph(page.view));
    return title;
}

} // namespace vorlenk
