#include "VorlenkUI/ListChrome/FilterPicker.h"

#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

namespace vorlenk {

bool FilterPicker::isOpen(FilterPickerKind kind, const std::optional<ViewPage>& page,
                          NavigationStore& navigation) {
    if (!page)
        return navigation.presentation().openFilterPicker() == kind;
    return navigation.transient(*page).filterPicker() == kind;
}

void FilterPicker::setOpen(FilterPickerKind kind, bool open, PresentationStore& presentation) {
    if (open) {
        presentation.setOpenFilterPicker(kind);
        return;
    }
    if (presentation.openFilterPicker() == kind)
        presentation.setOpenFilterPicker(std::nullopt);
}

void FilterPicker::pick(FilterPickerKind kind, PresentationStore& presentation,
                        const std::function<void()>& apply) {
    setOpen(kind, false, presentation);
    if (apply)
        apply();
}

QString FilterPicker::name(FilterPickerKind kind) {
    switch (kind) {
    case FilterPickerKind::view:
        return QStringLiteral("view");
    case FilterPickerKind::tag:
        return QStringLiteral("tag");
    case FilterPickerKind::container:
        return QStringLiteral("container");
    }
    return {};
}

std::optional<FilterPickerKind> FilterPicker::fromName(const QString& name) {
    for (FilterPickerKind kind : {FilterPickerKind::view, FilterPickerKind::tag, FilterPickerKind::container})
        if (FilterPicker::name(kind) == name)
            return kind;
    return std::nullopt;
}

} // namespace vorlenk
