#pragma once

#include "VorlenkUI/Design/Picker/PickerPlacement.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>

namespace vorlenk {

// The life of one picker surface inside a window: shown beside its control, placed again when its
// content's size changes (at most once per event-loop turn) and ended by any dismissal, which only
// asks the presenter to close (`dismissRequested`); the presenter then tears it down. A click on the
// control that opened it ends it and is swallowed, so the same click does not open it again; a click
// elsewhere outside it ends it and still acts where it landed; clicks inside it are its own. Main
// thread only.
class PickerSurfaceController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QPointF origin READ origin NOTIFY originChanged)

public:
    using Edge = PickerPlacement::Edge;

    explicit PickerSurfaceController(QObject* parent = nullptr) : QObject(parent) {}

    bool shown() const { return shown_; }
    QPointF origin() const { return origin_; }

    // Shows the surface beside `anchor` within `window`; ignored while shown. The edge stays in force
    // until the surface ends.
    void present(Edge edge, const QRectF& anchor, const QRectF& window, QSizeF contentSize);
    // Coalesces placements: any number of changes within one turn place the surface once.
    void contentSizeChanged(QSizeF size);
    void anchorMoved(const QRectF& anchor, const QRectF& window);
    // Places the surface now; nothing when it is hidden or its size is not positive on both axes.
    void place();

    // A mouse press in the window: true when it must be swallowed.
    bool mousePressed(QPointF point, bool insideSurface);
    // Escape, the window moving, resizing, losing focus or closing, the application going inactive, and
    // a scroll of the view holding the control all end the surface.
    void requestDismiss();
    void tearDown();

signals:
    void shownChanged();
    void originChanged();
    void dismissRequested();

private:
    bool shown_ = false;
    bool placePending_ = false;
    Edge edge_ = Edge::bottom;
    QRectF anchor_;
    QRectF window_;
    QSizeF size_;
    QPointF origin_;
};

} // namespace vorlenk
