#include "VorlenkUI/Design/Focus/PopupFocus.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vorlenk {

bool PopupFocus::holdsKeyboard(const QQuickItem* item) {
    const QQuickWindow* window = item ? item->window() : nullptr;
    // An open popup's surface lies on the window's overlay, above its content.
    for (const QQuickItem* holder = window ? window->activeFocusItem() : nullptr; holder;
         holder = holder->parentItem())
        if (holder->inherits("QQuickOverlay"))
            return true;
    return false;
}

} // namespace vorlenk

#include "moc_PopupFocus.cpp"
