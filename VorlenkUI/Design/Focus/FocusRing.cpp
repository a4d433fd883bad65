/*
 * Decides whether a focus ring shows in one window, and its frame, opacity and colour. The event
 * filter notes whether the last press was a key or a pointer, focusMoved() uses that to choose the
 * control to ring, and follow() measures that control on every frame. changed() is emitted only
 * when a measured value differs from the last one.
 */
#include "VorlenkUI/Design/Focus/FocusRing.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>

namespace vorlenk {

namespace {

// Lists, menus and popups mark their own current row or are only the frame around what has the keyboard.
bool marksItsOwnFocus(const QQuickItem* item) {
    for (const char* type :
         {"QQuickFlickable", "QQuickPopupItem", "QQuickMenuItem", "QQuickMenuBarItem", "QQuickMenuBar"})
        if (item->inherits(type))
            return true;
    // The false asks for the attached object without creating one, so a control that never
    // declared it counts as not opted out.
    const auto* attached =
        qobject_cast<FocusRingAttached*>(qmlAttachedPropertiesObject<FocusRing>(item, false));
    return attached && !attached->enabled();
}

// Opacity multiplies down the item tree: 0.5 inside a parent of 0.5 shows at 0.25. A single 0
// above the item hides it.
double shownOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (const QQuickItem* it = item; it && opacity > 0; it = it->parentItem())
        opacity *= it->opacity();
    return opacity;
}

// The rounding of the control's own background, else of the item itself.
double cornerRadius(const QQuickItem* item) {
    const auto* background = item->property("background").value<QQuickItem*>();
    for (const QObject* drawn :
         {static_cast<const QObject*>(background), static_cast<const QObject*>(item)}) {
        // A control without a background gives null here, and one whose background has no numeric
        // radius falls through to the item's own.
        if (!drawn)
            continue;
        bool ok = false;
        const double radius = drawn->property("radius").toDouble(&ok);
        if (ok)
            return radius;
    }
    return FocusRingStyle::defaultRadius;
}

// The window cut by every item above the control that clips what it holds.
QRectF visibleBounds(const QQuickItem* item, const QQuickWindow* window) {
    // The walk starts at the parent because a control's own clip does not cut a ring drawn around
    // it.
    QRectF bounds(QPointF(0, 0), QSizeF(window->size()));
    for (const QQuickItem* it = item->parentItem(); it; it = it->parentItem())
        if (it->clip())
            bounds = bounds.intersected(it->mapRectToScene(QRectF(0, 0, it->width(), it->height())));
    return bounds;
}

} // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent) {}

FocusRing::~FocusRing() {
    // Takes the filter off the application and drops the window connections.
    setWindow(nullptr);
}

FocusRingAttached* FocusRing::qmlAttachedProperties(QObject* object) {
    return new FocusRingAttached(object);
}

void FocusRing::setWindow(QQuickWindow* window) {
    if (window == window_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    // The window's keys are read before they reach the window, where a filter of its own (the editor's
    // Tab round, a popover's) may take a key it moves the keyboard by.
    if (watchedWindow_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    window_ = window;
    watchedWindow_ = window;
    // How the keyboard was moved in the old window says nothing about the new one. A control that
    // already has focus there gets no ring from the focusMoved() call below.
    byKeyboard_ = false;
    ringed_ = nullptr;
    if (window_) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
        connections_ << connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusRing::focusMoved)
                     << connect(window_, &QQuickWindow::afterAnimating, this, &FocusRing::follow);
    }
    focusMoved();
    emit windowChanged();
}

// A control may pass its focus to its content item, such as the text input inside an editable
// field. The ring belongs around the whole control, so the parent is returned when the focused
// item is its contentItem.
QQuickItem* FocusRing::holderOf(QQuickItem* focused) {
    if (!focused)
        return nullptr;
    QQuickItem* parent = focused->parentItem();
    if (parent && parent->inherits("QQuickControl") &&
        parent->property("contentItem").value<QQuickItem*>() == focused)
        return parent;
    return focused;
}

FocusRingStyle::Holder FocusRing::describe(const QQuickItem* item) {
    FocusRingStyle::Holder holder;
    if (!item)
        return holder;
    holder.takesTab = item->activeFocusOnTab();
    // Read-only text can hold focus for selecting but does not count as editing.
    holder.editsText = (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
                       !item->property("readOnly").toBool();
    holder.marksItself = marksItsOwnFocus(item);
    holder.onScreen = item->isVisible() && shownOpacity(item) > 0;
    return holder;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and sees the events of all its objects, so those not sent
    // to the window are left out. It only takes notes and lets the event go on.
    if (watched == watchedWindow_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Set before the key is handled, so a focus change that the key causes already finds
            // it true.
            byKeyboard_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            byKeyboard_ = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusRing::focusMoved() {
    QQuickItem* holder = holderOf(window_ ? window_->activeFocusItem() : nullptr);
    if (holder) {
        // Focus that comes back to the control last ringed keeps its ring even after a pointer
        // press, as when it moves between a control and its content item.
        const bool keyboard = byKeyboard_ || holder == ringed_;
        ringed_ = keyboard ? holder : nullptr;
        target_ = ringed_;
    } else {
        // ringed_ is kept while nothing has focus, so the same control gets its ring back when
        // focus returns to it.
        target_ = nullptr;
    }
    follow();
}

void FocusRing::follow() {
    bool shown = false;
    // Starting from the last values means a ring that hides keeps its frame and opacity, and only
    // shown changes.
    FocusRingStyle::Frame frame = frame_;
    double opacity = opacity_;
    QQuickItem* item = target_;
    // target_ can still name a control that has lost active focus or been hidden since
    // focusMoved() ran, so both are tested again here.
    if (item && window_ && item->hasActiveFocus() && FocusRingStyle::rings(describe(item), true)) {
        const QRectF control = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (const std::optional<FocusRingStyle::Frame> found =
                FocusRingStyle::frame(control, cornerRadius(item), visibleBounds(item, window_))) {
            shown = true;
            frame = *found;
            opacity = shownOpacity(item);
        }
    }
    // Read on each pass, so a palette change reaches the ring without a signal of its own.
    const QColor color = SystemInks::resolve(SystemInk::accent, QGuiApplication::palette());
    // This runs with every frame; without the comparison each one would emit changed().
    if (shown == shown_ && frame == frame_ && opacity == opacity_ && color == color_)
        return;
    shown_ = shown;
    frame_ = frame;
    opacity_ = opacity;
    color_ = color;
    emit changed();
}

} // namespace vorlenk

#include "moc_FocusRing.cpp"
