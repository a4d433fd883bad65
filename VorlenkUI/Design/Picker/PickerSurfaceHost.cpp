#include "VorlenkUI/Design/Picker/PickerSurfaceHost.h"

#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace vorlenk {

namespace {

PickerPlacement::Edge placementEdge(PickerSurfaceHost::Edge edge) {
    switch (edge) {
    case PickerSurfaceHost::Top:
        return PickerPlacement::Edge::top;
    case PickerSurfaceHost::Leading:
        return PickerPlacement::Edge::leading;
    case PickerSurfaceHost::Trailing:
        return PickerPlacement::Edge::trailing;
    case PickerSurfaceHost::Bottom:
        break;
    }
    return PickerPlacement::Edge::bottom;
}

// The nearest list or scroll area around an item: its scrolling ends the surface.
QObject* enclosingFlickable(QQuickItem* item) {
    for (QQuickItem* parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem())
        if (parent->inherits("QQuickFlickable"))
            return parent;
    return nullptr;
}

// Whether the press lands on a popup shown above the surface's own: a list or calendar its controls
// opened. The window's overlay stacks popups in the order they were first shown.
bool onPopupAbove(QQuickItem* surface, QPointF point) {
    QQuickItem* own = surface ? surface->parentItem() : nullptr;
    QQuickItem* overlay = own ? own->parentItem() : nullptr;
    if (!overlay)
        return false;
    const QList<QQuickItem*> stacked = overlay->childItems();
    const qsizetype ownAt = stacked.indexOf(own);
    for (qsizetype i = stacked.size() - 1; i > ownAt && ownAt >= 0; --i) {
        QQuickItem* popup = stacked[i];
        if (popup->isVisible() && popup->opacity() > 0 &&
            popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height())).contains(point))
            return true;
    }
    return false;
}

} // namespace

PickerSurfaceHost::PickerSurfaceHost(QObject* parent) : QObject(parent) {
    connect(&controller_, &PickerSurfaceController::originChanged, this, &PickerSurfaceHost::originChanged);
    connect(&controller_, &PickerSurfaceController::dismissRequested, this, &PickerSurfaceHost::dismissed);
}

PickerSurfaceHost::~PickerSurfaceHost() {
    tearDown();
}

void PickerSurfaceHost::setAnchor(QQuickItem* anchor) {
    if (anchor_ == anchor)
        return;
    anchor_ = anchor;
    emit anchorChanged();
}

void PickerSurfaceHost::setSurface(QQuickItem* surface) {
    if (surface_ == surface)
        return;
    surface_ = surface;
    emit surfaceChanged();
}

void PickerSurfaceHost::setEdge(Edge edge) {
    if (edge_ == edge)
        return;
    edge_ = edge;
    emit edgeChanged();
}

void PickerSurfaceHost::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    if (shown)
        present();
    else
        tearDown();
    emit shownChanged();
}

void PickerSurfaceHost::setContentSize(QSizeF size) {
    if (contentSize_ == size)
        return;
    contentSize_ = size;
    emit contentSizeChanged();
    if (controller_.shown())
        controller_.contentSizeChanged(size);
}

bool PickerSurfaceHost::opaque() const {
    return PickerSurfaceStyle::opaque();
}

QColor PickerSurfaceHost::material() const {
    return PickerSurfaceStyle::ground(QGuiApplication::palette());
}

QColor PickerSurfaceHost::background() const {
    return Qt::transparent;
}

QColor PickerSurfaceHost::border() const {
    return PickerSurfaceStyle::border(QGuiApplication::palette(), opaque());
}

double PickerSurfaceHost::cornerRadius() const {
    return PickerSurfaceStyle::cornerRadius;
}

QRectF PickerSurfaceHost::anchorRect() const {
    if (!anchor_)
        return {};
    return anchor_->mapRectToScene(QRectF(0, 0, anchor_->width(), anchor_->height()));
}

QRectF PickerSurfaceHost::windowRect() const {
    if (!window_)
        return {};
    return QRectF(0, 0, window_->width(), window_->height());
}

void PickerSurfaceHost::present() {
    QQuickWindow* window = anchor_ ? anchor_->window() : nullptr;
    if (!window && surface_)
        window = surface_->window();
    if (!window)
        return;
    watch(window);
    controller_.present(placementEdge(edge_), anchorRect(), windowRect(), contentSize_);
    setWindowFlag(true);
}

void PickerSurfaceHost::tearDown() {
    if (!controller_.shown() && !window_)
        return;
    setWindowFlag(false);
    unwatch();
    controller_.tearDown();
}

void PickerSurfaceHost::watch(QQuickWindow* window) {
    window_ = window;
    watchedWindow_ = window;
    window->installEventFilter(this);
    // The program or the window losing the keyboard ends the surface, unless it comes straight back: a
    // popup menu that closes hands the keyboard back to the window through no window at all, and a
    // choice in that menu may just have opened this surface.
    const auto leftUnlessBack = [this] {
        QTimer::singleShot(0, this, [this] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive ||
                (window_ && !window_->isActive()))
                controller_.requestDismiss();
        });
    };
    connections_ << connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                            [leftUnlessBack](Qt::ApplicationState state) {
                                if (state != Qt::ApplicationActive)
                                    leftUnlessBack();
                            });
    connections_ << connect(window, &QWindow::activeChanged, this, [this, leftUnlessBack] {
        if (window_ && !window_->isActive())
            leftUnlessBack();
    });
    // The control can move without the window scrolling (the editor growing by a row above it); its
    // surface goes along, and a press on the control where it now is still closes the surface.
    connections_ << connect(window, &QQuickWindow::afterAnimating, this, &PickerSurfaceHost::followAnchor);
    if (QObject* list = enclosingFlickable(anchor_)) {
        for (const char* signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged())})
            connections_ << connect(list, signal, this, SLOT(scrolled()));
    }
}

void PickerSurfaceHost::unwatch() {
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    if (window_)
        window_->removeEventFilter(this);
    window_ = nullptr;
    watchedWindow_ = nullptr;
}

void PickerSurfaceHost::setWindowFlag(bool open) {
    if (!window_)
        return;
    if (auto* presentation =
            qobject_cast<PresentationStore*>(window_->property(presentationProperty).value<QObject*>()))
        presentation->setPickerSurfaceOpen(open);
}

void PickerSurfaceHost::scrolled() {
    controller_.requestDismiss();
}

void PickerSurfaceHost::followAnchor() {
    if (controller_.shown() && anchor_)
        controller_.anchorMoved(anchorRect(), windowRect());
}

bool PickerSurfaceHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watchedWindow_ || !controller_.shown())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF point = static_cast<QMouseEvent*>(event)->scenePosition();
        const bool inside =
            surface_ &&
            (surface_->mapRectToScene(QRectF(0, 0, surface_->width(), surface_->height())).contains(point) ||
             onPopupAbove(surface_, point));
        return controller_.mousePressed(point, inside);
    }
    case QEvent::Resize:
    case QEvent::Move:
        if (!staysWithWindow_)
            controller_.requestDismiss();
        return false;
    case QEvent::Close:
    case QEvent::Hide:
        controller_.requestDismiss();
        return false;
    default:
        return false;
    }
}

} // namespace vorlenk

#include "moc_PickerSurfaceHost.cpp"
