/*
 * Filters one window's events and lets a callback decide whether a first key press goes any
 * further.
 */
#include "VorlenkUI/Shell/Window/TypeAheadKeys.h"

#include <QKeyEvent>
#include <QWindow>

namespace vorlenk {

TypeAheadKeys::TypeAheadKeys(QWindow& window, Take take, QObject* parent)
    : QObject(parent), take_(std::move(take)) {
    window.installEventFilter(this);
}

bool TypeAheadKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<const QKeyEvent*>(event);
    if (press->isAutoRepeat())
        return false;
    // True ends the press here, before the window handles it; false lets it through.
    return take_(press->key(), int(press->modifiers()), press->text());
}

} // namespace vorlenk
