/*
 * Finds the Flickable behind a target item and moves its content itself when a wheel event
 * arrives. setTarget() leads to follow(), which puts an event filter on the Flickable, and then to
 * watchWindow(), which adds one on the window while the Flickable sits in a popup. Both filters
 * end in scroll(), whose result decides whether the wheel is used up or passed on.
 */
#include "VorlenkUI/Design/DesktopWheel.h"

#include "VorlenkUI/Design/WheelStep.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>

namespace vorlenk {

namespace {

// A property the item does not have reads as 0.
double number(const QQuickItem* item, const char* name) {
    return item->property(name).toDouble();
}

bool inPopup(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at->inherits("QQuickOverlay"))
            return true;
    return false;
}

} // namespace

DesktopWheel::DesktopWheel(QObject* parent) : QObject(parent) {}

void DesktopWheel::setTarget(QQuickItem* target) {
    if (target_ == target)
        return;
    // Drops the old target's contentItemChanged connection; otherwise a replaced ScrollView could
    // still trigger follow().
    if (target_)
        disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    // A ScrollView makes its Flickable as content comes, and may be handed another one.
    if (target_ && target_->metaObject()->indexOfSignal("contentItemChanged()") >= 0)
        connect(target_, SIGNAL(contentItemChanged()), this, SLOT(follow()));
    // The signal reports later changes only, so the content item already there is picked up here.
    follow();
    emit targetChanged();
}

void DesktopWheel::follow() {
    QQuickItem* flickable = nullptr;
    if (target_ && target_->inherits("QQuickFlickable"))
        flickable = target_;
    else if (target_)
        if (auto* content = target_->property("contentItem").value<QQuickItem*>();
            content && content->inherits("QQuickFlickable"))
            flickable = content;
    if (flickable_ == flickable)
        return;
    // The filter and both connections move together, so a Flickable that is no longer followed
    // stops sending its wheel events here.
    if (flickable_) {
        flickable_->removeEventFilter(this);
        disconnect(flickable_, &QQuickItem::windowChanged, this, &DesktopWheel::watchWindow);
        disconnect(flickable_, &QQuickItem::parentChanged, this, &DesktopWheel::watchWindow);
    }
    flickable_ = flickable;
    if (flickable_) {
        flickable_->installEventFilter(this);
        connect(flickable_, &QQuickItem::windowChanged, this, &DesktopWheel::watchWindow);
        connect(flickable_, &QQuickItem::parentChanged, this, &DesktopWheel::watchWindow);
    }
    watchWindow();
}

// Runs again on each window or parent change of the Flickable, since either can bring it into a
// popup or out of one. Outside a popup the window stays unfiltered and the Flickable's own filter
// does the work.
void DesktopWheel::watchWindow() {
    QQuickWindow* window = flickable_ && inPopup(flickable_) ? flickable_->window() : nullptr;
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

double DesktopWheel::lineHeight() const {
    // Zero stands for unset, which is why resetLineHeight() sets 0.
    return lineHeight_ > 0 ? lineHeight_ : QFontMetricsF(QGuiApplication::font()).lineSpacing();
}

void DesktopWheel::setLineHeight(double height) {
    if (lineHeight_ == height)
        return;
    lineHeight_ = height;
    emit lineHeightChanged();
}

void DesktopWheel::resetLineHeight() {
    setLineHeight(0);
}

bool DesktopWheel::scroll(QQuickItem* flickable, QPoint angleDelta, QPoint pixelDelta, double lineHeight) {
    QPointF step = WheelStep::distance(angleDelta, pixelDelta,
                                       QGuiApplication::styleHints()->wheelScrollLines(), lineHeight);
    // The range contentY may take, margins included. With originY 0, margins of 10, contentHeight
    // 500 and a height of 300, it runs from -10 to 210. Content that fits gives bottom <= top and
    // is not moved on that axis.
    const double top = number(flickable, "originY") - number(flickable, "topMargin");
    const double bottom = number(flickable, "originY") + number(flickable, "contentHeight") +
                          number(flickable, "bottomMargin") - flickable->height();
    const double left = number(flickable, "originX") - number(flickable, "leftMargin");
    const double right = number(flickable, "originX") + number(flickable, "contentWidth") +
                         number(flickable, "rightMargin") - flickable->width();
    // A strip that scrolls only sideways takes the plain wheel sideways.
    if (bottom <= top && right > left && step.x() == 0)
        step = QPointF(step.y(), 0);
    const double y = number(flickable, "contentY");
    const double x = number(flickable, "contentX");
    const double toY = bottom > top ? WheelStep::moved(y, step.y(), top, bottom) : y;
    const double toX = right > left ? WheelStep::moved(x, step.x(), left, right) : x;
    // Checked before anything is touched, so a wheel that moves nothing also leaves a running
    // flick alone.
    if (toY == y && toX == x)
        return false;
    // A flick still under way would go on writing the position and override the one set below.
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    if (toX != x)
        flickable->setProperty("contentX", toX);
    if (toY != y)
        flickable->setProperty("contentY", toY);
    return true;
}

bool DesktopWheel::eventFilter(QObject* watched, QEvent* event) {
    // The window sees the wheel before its items do. Taking it here ends its delivery, so the
    // Flickable's own filter does not move the content a second time.
    if (event->type() == QEvent::Wheel && watched == window_ && window_ && flickable_ &&
        flickable_->isVisible() && flickable_->property("interactive").toBool()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Over the popup's list only; a wheel it cannot take goes on as it came.
        if (!flickable_->contains(flickable_->mapFromScene(wheel->position())) ||
            !scroll(flickable_, wheel->angleDelta(), wheel->pixelDelta(), lineHeight()))
            return false;
        wheel->accept();
        return true;
    }
    if (event->type() != QEvent::Wheel || watched != flickable_ ||
        !flickable_->property("interactive").toBool())
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Returning true keeps the event from the Flickable, which would start its own flick. The
    // accepted flag carries the result: left unaccepted, the wheel is offered to the items behind.
    wheel->setAccepted(scroll(flickable_, wheel->angleDelta(), wheel->pixelDelta(), lineHeight()));
    return true;
}

} // namespace vorlenk
