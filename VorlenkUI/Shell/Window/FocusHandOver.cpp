/*
 * Remembers which item under `content_` last held the window's active focus and gives the keyboard
 * back to it. Every activeFocusItemChanged from the window runs focusMoved, which updates
 * `contentFocus_` and `focusInPage_`; menusRested later reads `contentFocus_` to choose where the
 * keyboard goes. keyboardLost judges by the present focus alone, not by that memory.
 */
#include "VorlenkUI/Shell/Window/FocusHandOver.h"

namespace vorlenk {

FocusHandOver::FocusHandOver(QObject* parent) : QObject(parent) {}

void FocusHandOver::setWindow(QQuickWindow* window) {
    if (window_ == window)
        return;
    // On the first call the connection is empty and this does nothing; later it keeps the old
    // window's focus changes out of focusMoved.
    disconnect(watching_);
    window_ = window;
    if (window_)
        watching_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusHandOver::focusMoved);
    emit windowChanged();
    // The signal tells only of later changes, so an item already holding the keyboard is taken in
    // here.
    focusMoved();
}

void FocusHandOver::setContent(QQuickItem* content) {
    if (content_ == content)
        return;
    content_ = content;
    emit contentChanged();
}

void FocusHandOver::setMenus(QQuickItem* menus) {
    if (menus_ == menus)
        return;
    menus_ = menus;
    emit menusChanged();
}

bool FocusHandOver::within(const QQuickItem* item, const QQuickItem* ancestor) {
    return ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

QQuickItem* FocusHandOver::pageOf(QQuickItem* item) {
    // The walk starts at the item itself, so a page counts as its own; an item without the
    // property reads as false.
    for (QQuickItem* it = item; it; it = it->parentItem())
        if (it->property("isKeptPage").toBool())
            return it;
    return nullptr;
}

bool FocusHandOver::isWindowLevel(const QQuickItem* item) const {
    // `item` must not be null here: both callers test it first.
    return item == content_ || (window_ && item->parentItem() == window_->contentItem());
}

void FocusHandOver::focusMoved() {
    QQuickItem* holder = window_ ? window_->activeFocusItem() : nullptr;
    if (!holder || holder == window_->contentItem())
        return;
    if (within(holder, content_))
        contentFocus_ = holder;
    bool inPage = focusInPage_;
    // When a hiding page drops the keyboard to `content_`, neither branch runs and the flag stays
    // true; a field in the sidebar, deeper down, clears it.
    if (pageOf(holder))
        inPage = true;
    else if (!isWindowLevel(holder))
        inPage = false;
    if (inPage != focusInPage_) {
        focusInPage_ = inPage;
        emit focusInPageChanged();
    }
}

bool FocusHandOver::keyboardLost() const {
    if (!window_)
        return false;
    const QQuickItem* holder = window_->activeFocusItem();
    return !holder || holder == window_->contentItem() || isWindowLevel(holder) || !holder->isVisible();
}

void FocusHandOver::menusRested() {
    if (!window_)
        return;
    QQuickItem* holder = window_->activeFocusItem();
    if (holder && holder != window_->contentItem() && !within(holder, menus_))
        return;
    // The pointer clears itself when its item is destroyed; then, or when the item is hidden,
    // `content_` takes the keyboard.
    if (contentFocus_ && contentFocus_->isVisible()) {
        contentFocus_->forceActiveFocus();
        return;
    }
    if (!content_)
        return;
    content_->forceActiveFocus();
    // A scope hands its keyboard on to the item that held it last even when that item is hidden now, and
    // a hidden item takes no keys: the keyboard steps up until a shown item holds it.
    for (QQuickItem* holding = window_->activeFocusItem();
         holding && holding != content_ && !holding->isVisible(); holding = window_->activeFocusItem())
        holding->setFocus(false);
}

} // namespace vorlenk

#include "moc_FocusHandOver.cpp"
