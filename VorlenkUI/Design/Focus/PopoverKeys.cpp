#include "VorlenkUI/Design/Focus/PopoverKeys.h"

#include "VorlenkUI/Design/Accessibility/AccessibleParts.h"

#include <QAccessible>
#include <QKeyEvent>

namespace vorlenk {

namespace {

bool within(const QQuickItem* item, const QQuickItem* scope) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at == scope)
            return true;
    return false;
}

// A control the keys may land on: Tab reaches it, and it is shown and enabled.
bool takesKeys(const QQuickItem* item) {
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// Whether the item lies on its window's overlay, where open popups stand above the content.
bool inOverlay(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->inherits("QQuickOverlay"))
            return true;
    return false;
}

} // namespace

void PopoverKeys::setPopup(QObject* popup) {
    if (popup_ == popup)
        return;
    disconnect(openedConnection_);
    popup_ = popup;
    if (popup)
        openedConnection_ = connect(popup, SIGNAL(opened()), this, SLOT(opened()));
    emit popupChanged();
}

void PopoverKeys::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    applyName();
    emit nameChanged();
}

void PopoverKeys::setFirst(QQuickItem* first) {
    if (first_ == first)
        return;
    first_ = first;
    emit firstChanged();
}

QQuickItem* PopoverKeys::surface() const {
    auto* content = popup_ ? popup_->property("contentItem").value<QQuickItem*>() : nullptr;
    return content ? content->parentItem() : nullptr;
}

void PopoverKeys::applyName() {
    if (!name_.isEmpty())
        AccessibleParts::name(surface(), name_, popup_);
}

void PopoverKeys::opened() {
    QQuickItem* item = surface();
    if (!item)
        return;
    applyName();
    watch(item->window());
    QQuickWindow* window = item->window();
    QQuickItem* holder = window ? window->activeFocusItem() : nullptr;
    // A control inside that already holds the keys (a field the view focused as it opened) keeps them.
    if (!holder || holder == item || !within(holder, item)) {
        QQuickItem* to =
            first_ && takesKeys(first_) && within(first_, item) ? first_.data() : next(item, item, true);
        if (to)
            to->forceActiveFocus(Qt::PopupFocusReason);
    }
    // The reader is told where the keys are now that the popover stands named around them, once the
    // view's own handlers of the opening moved them: the toolkit says so only when the focus moves, which
    // it may have done before the popover was shown.
    QMetaObject::invokeMethod(this, &PopoverKeys::tellFocused, Qt::QueuedConnection);
}

void PopoverKeys::tellFocused() {
    QQuickItem* item = surface();
    QQuickWindow* window = item ? item->window() : nullptr;
    QQuickItem* holder = window ? window->activeFocusItem() : nullptr;
    if (!QAccessible::isActive() || !holder || !within(holder, item))
        return;
    QAccessibleEvent event(holder, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void PopoverKeys::watch(QQuickWindow* window) {
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window)
        window->installEventFilter(this);
}

QQuickItem* PopoverKeys::next(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!scope)
        return nullptr;
    const bool inside = from && from != scope && within(from, scope);
    // From outside, the walk starts at the scope itself, whose chain leads into it.
    QQuickItem* start = inside ? from : scope;
    // The chain runs round the whole window, so it comes back into the scope however far it leads.
    constexpr int longestWalk = 10000;
    QQuickItem* at = start;
    QQuickItem* firstInside = nullptr;
    for (int step = 0; step < longestWalk; ++step) {
        at = at->nextItemInFocusChain(forward);
        if (!at || at == start)
            break;
        if (at != scope && within(at, scope) && takesKeys(at)) {
            firstInside = at;
            break;
        }
    }
    if (firstInside)
        return firstInside;
    return inside ? from : nullptr;
}

bool PopoverKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_ || !popup_ ||
        !popup_->property("opened").toBool())
        return false;
    QQuickItem* item = surface();
    if (!item || !item->isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab)
        return false;
    QQuickItem* from = window_->activeFocusItem();
    // A popover over another (a picker over an editor's popover) leaves the keys to the one on top.
    if (from && !within(from, item) && inOverlay(from))
        return false;
    if (QQuickItem* to = next(item, from, !backward); to && to != from)
        to->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

} // namespace vorlenk

#include "moc_PopoverKeys.cpp"
