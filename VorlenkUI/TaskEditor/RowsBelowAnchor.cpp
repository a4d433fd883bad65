/*
 * Ties an editor's place in the scene to its RowsBelowShift and that shift's reveal, without
 * drawing anything itself. Each setter stores its value and calls report, which passes the values
 * on together. Coming into a window makes this item the shift's anchor, and leaving it detaches
 * the reveal. Scene and parent changes are ignored until componentComplete, which then catches up
 * on both.
 */
#include "VorlenkUI/TaskEditor/RowsBelowAnchor.h"

namespace vorlenk {

RowsBelowAnchor::RowsBelowAnchor(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, false);
}

RowsBelowAnchor::~RowsBelowAnchor() {
    // Cut by hand: the QObject destructor would drop these connections after this class's members
    // are gone, and the redraw function reads shift_.
    disconnect(parentWidth_);
    disconnect(parentHeight_);
    // Another anchor may have taken the reveal over, and must not lose it.
    if (shift_ && shift_->reveal().anchor() == this)
        shift_->reveal().detach();
}

void RowsBelowAnchor::setShiftObject(QObject* object) {
    auto* shift = qobject_cast<RowsBelowShift*>(object);
    if (shift_ == shift)
        return;
    const bool first = !shift_;
    shift_ = shift;
    // The view hands the anchor its first shift after the anchor came on screen: that is its arrival.
    if (first && shift_ && isComponentComplete() && window())
        enteredWindow();
    else
        report();
    emit changed();
}

// An equal value stops here, so a binding that runs again without a change pushes nothing.
// closing_ is not among the values report passes on; enteredWindow reads it to decide on the hold.
#define VORLENK_ANCHOR_SETTER(name, type, field)                                                             \
    void RowsBelowAnchor::name(type value) {                                                                 \
        if (field == value)                                                                                  \
            return;                                                                                          \
        field = value;                                                                                       \
        report();                                                                                            \
        emit changed();                                                                                      \
    }
VORLENK_ANCHOR_SETTER(setCollapsedHeight, double, collapsedHeight_)
VORLENK_ANCHOR_SETTER(setClosing, bool, closing_)
VORLENK_ANCHOR_SETTER(setContentSize, const QSizeF&, contentSize_)
VORLENK_ANCHOR_SETTER(setInset, double, inset_)
VORLENK_ANCHOR_SETTER(setTitleOrigin, const QSizeF&, titleOrigin_)
VORLENK_ANCHOR_SETTER(setCardOutset, const QSizeF&, cardOutset_)
VORLENK_ANCHOR_SETTER(setLifts, bool, lifts_)
VORLENK_ANCHOR_SETTER(setDark, bool, dark_)
#undef VORLENK_ANCHOR_SETTER

RowsBelowTable* RowsBelowAnchor::findTable() const {
    // An item without the property yields a null object, which fails the cast, and the walk goes
    // on up. The result is null when no ancestor has a table.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* table = qobject_cast<RowsBelowTable*>(item->property("rowsTable").value<QObject*>()))
            return table;
    return nullptr;
}

void RowsBelowAnchor::report() {
    if (!shift_)
        return;
    // A shift whose anchor is still alive keeps it, even when that is another view.
    if (!shift_->anchor())
        shift_->setAnchor(this, findTable());
    shift_->setCollapsedHeight(collapsedHeight_);
    EditorReveal& reveal = shift_->reveal();
    reveal.setStart(collapsedHeight_);
    reveal.setSize(contentSize_);
    reveal.setStyle({inset_, titleOrigin_, cardOutset_, lifts_});
    reveal.setDark(dark_);
    // Attached last, when the reveal has this item's sizes and style.
    if (window())
        reveal.attach(this);
}

void RowsBelowAnchor::componentComplete() {
    QQuickItem::componentComplete();
    watchParent();
    if (window())
        enteredWindow();
}

void RowsBelowAnchor::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (!isComponentComplete())
        return;
    if (change == ItemSceneChange) {
        if (data.window)
            enteredWindow();
        else
            leftWindow();
    } else if (change == ItemParentHasChanged) {
        watchParent();
    }
}

void RowsBelowAnchor::enteredWindow() {
    if (!shift_)
        return;
    // Unlike report, an arrival takes the shift over even from an anchor that is still alive.
    shift_->setAnchor(this, findTable());
    report();
    if (!closing_)
        shift_->hold();
    shift_->startTilingLink();
    shift_->reveal().attach(this);
}

void RowsBelowAnchor::leftWindow() {
    if (shift_ && shift_->reveal().anchor() == this)
        shift_->reveal().detach();
}

void RowsBelowAnchor::watchParent() {
    // The former parent is let go first, or its size changes would go on refreshing the reveal
    // after this item had moved.
    disconnect(parentWidth_);
    disconnect(parentHeight_);
    QQuickItem* parent = parentItem();
    if (!parent)
        return;
    const auto redraw = [this] {
        if (shift_)
            shift_->reveal().refresh();
    };
    parentWidth_ = connect(parent, &QQuickItem::widthChanged, this, redraw);
    parentHeight_ = connect(parent, &QQuickItem::heightChanged, this, redraw);
}

} // namespace vorlenk

#include "moc_RowsBelowAnchor.cpp"
