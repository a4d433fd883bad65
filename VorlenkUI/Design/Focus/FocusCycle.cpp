#include "VorlenkUI/Design/Focus/FocusCycle.h"

#include <QKeyEvent>

namespace vorlenk {

namespace {

bool inside(const QQuickItem* item, const QQuickItem* scope) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at == scope)
            return true;
    return false;
}

} // namespace

void FocusCycle::setScope(QQuickItem* scope) {
    if (scope_ == scope)
        return;
    disconnect(windowChange_);
    scope_ = scope;
    watch(scope ? scope->window() : nullptr);
    if (scope)
        windowChange_ = connect(scope, &QQuickItem::windowChanged, this, &FocusCycle::watch);
    emit scopeChanged();
}

void FocusCycle::watch(QQuickWindow* window) {
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window)
        window->installEventFilter(this);
}

bool FocusCycle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_ || !scope_ || !scope_->isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!backward && key->key() != Qt::Key_Tab)
        return false;
    QQuickItem* from = window_->activeFocusItem();
    QQuickItem* to = wrapped(scope_, from, !backward);
    if (!to)
        to = entered(scope_, from, !backward);
    if (!to)
        return false;
    to->forceActiveFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

QQuickItem* FocusCycle::wrapped(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!scope || !from || !inside(from, scope))
        return nullptr;
    QQuickItem* next = from->nextItemInFocusChain(forward);
    if (!next || inside(next, scope))
        return nullptr;
    // The chain runs round the whole window: walked on past the controls outside, it comes back into the
    // scope at its first control (forward) or its last (backward).
    constexpr int longestWalk = 10000;
    QQuickItem* at = next;
    for (int step = 0; step < longestWalk; ++step) {
        at = at->nextItemInFocusChain(forward);
        if (!at || at == next)
            return nullptr;
        if (inside(at, scope))
            return at == from ? nullptr : at;
    }
    return nullptr;
}

QQuickItem* FocusCycle::entered(QQuickItem* scope, QQuickItem* from, bool forward) {
    if (!scope || !from || inside(from, scope))
        return nullptr;
    QQuickItem* next = from->nextItemInFocusChain(forward);
    // A focus scope on the way (the list the scope stands in) hands the keys on to the control inside it
    // that last held them.
    QQuickItem* lands = next;
    while (lands && lands->isFocusScope() && lands->scopedFocusItem())
        lands = lands->scopedFocusItem();
    if (!lands || !inside(lands, scope))
        return nullptr;
    // The chain meets the scope's first control going forward, its last going back.
    constexpr int longestWalk = 10000;
    QQuickItem* at = next;
    for (int step = 0; step < longestWalk && at; ++step) {
        if (inside(at, scope))
            return at;
        at = at->nextItemInFocusChain(forward);
        if (at == next)
            return nullptr;
    }
    return nullptr;
}

} // namespace vorlenk

#include "moc_FocusCycle.cpp"
