#pragma once

#include "VorlenkUI/Navigation/Presentation/FilterPickerKind.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QString>
#include <functional>
#include <optional>

namespace vorlenk {

class EditorNavigation;
class PresentationStore;

// The open state of the filter bar's pull-down pickers. A window has one slot, so opening one picker
// closes any other. The state is read per page (a kept page off screen shows its pickers closed while
// the same kind is open on the visible page) and written per window. A picker that closes clears the
// slot only while it still holds its own kind, never a picker of another kind opened meanwhile.
struct FilterPicker {
    static constexpr double listWidth = 240;

    static bool isOpen(FilterPickerKind kind, const std::optional<ViewPage>& page,
                       EditorNavigation& navigation);
    static void setOpen(FilterPickerKind kind, bool open, PresentationStore& presentation);
    // A pick closes the picker first, then applies the choice.
    static void pick(FilterPickerKind kind, PresentationStore& presentation,
                     const std::function<void()>& apply);

    // "view", "tag", "container".
    static QString name(FilterPickerKind kind);
    static std::optional<FilterPickerKind> fromName(const QString& name);
};

} // namespace vorlenk
