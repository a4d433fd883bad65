/*
 * Reads and writes the window's slot for the open filter picker, and maps picker kinds to names
 * and back through one table.
 */
#include "VorlenkUI/ListChrome/FilterPicker.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

namespace vorlenk {

bool FilterPicker::isOpen(FilterPickerKind kind, const std::optional<ViewPage>& page,
                          EditorNavigation& navigation) {
    if (!page)
        return navigation.presentation().openFilterPicker() == kind;
    return navigation.transient(*page).filterPicker() == kind;
}

void FilterPicker::setOpen(FilterPickerKind kind, bool open, PresentationStore& presentation) {
    if (open) {
        presentation.setOpenFilterPicker(kind);
        return;
    }
    // If the tag picker was opened after the view picker, a late close from the view picker finds
    // tag in the slot and leaves it alone.
    if (presentation.openFilterPicker() == kind)
        presentation.setOpenFilterPicker(std::nullopt);
}

// The slot is cleared before apply runs, so whatever the choice sets off already sees this picker
// closed. An empty function just closes it.
void FilterPicker::pick(FilterPickerKind kind, PresentationStore& presentation,
                        const std::function<void()>& apply) {
    setOpen(kind, false, presentation);
    if (apply)
        apply();
}

namespace {

// Both name() and fromName() read these rows; a new kind needs its row here and a larger table
// size.
constexpr RawTable<FilterPickerKind, 3> filterPickerKindNames{{
    {FilterPickerKind::view, u"view"},
    {FilterPickerKind::tag, u"tag"},
    {FilterPickerKind::container, u"container"},
}};

} // namespace

QString FilterPicker::name(FilterPickerKind kind) {
    return rawOf(filterPickerKindNames, kind);
}

std::optional<FilterPickerKind> FilterPicker::fromName(const QString& name) {
    return fromRawOf(filterPickerKindNames, name);
}

} // namespace vorlenk
