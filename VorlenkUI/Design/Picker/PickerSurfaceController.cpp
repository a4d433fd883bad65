#include "VorlenkUI/Design/Picker/PickerSurfaceController.h"

#include "VorlenkUI/Design/Motion.h"

#include <QPointer>

namespace vorlenk {

void PickerSurfaceController::present(Edge edge, const QRectF& anchor, const QRectF& window,
                                      QSizeF contentSize) {
    if (shown_)
        return;
    edge_ = edge;
    anchor_ = anchor;
    window_ = window;
    size_ = contentSize;
    shown_ = true;
    place();
    emit shownChanged();
}

void PickerSurfaceController::contentSizeChanged(QSizeF size) {
    size_ = size;
    if (placePending_)
        return;
    placePending_ = true;
    QPointer<PickerSurfaceController> self(this);
    Motion::nextRunLoopTurn([self] {
        if (!self)
            return;
        self->placePending_ = false;
        self->place();
    });
}

void PickerSurfaceController::anchorMoved(const QRectF& anchor, const QRectF& window) {
    anchor_ = anchor;
    window_ = window;
    place();
}

void PickerSurfaceController::place() {
    if (!shown_)
        return;
    const std::optional<QPointF> origin = PickerPlacement::origin(edge_, anchor_, size_, window_);
    if (!origin || *origin == origin_)
        return;
    origin_ = *origin;
    emit originChanged();
}

bool PickerSurfaceController::mousePressed(QPointF point, bool insideSurface) {
    if (!shown_ || insideSurface)
        return false;
    const bool onAnchor = anchor_.contains(point);
    emit dismissRequested();
    return onAnchor;
}

void PickerSurfaceController::requestDismiss() {
    if (shown_)
        emit dismissRequested();
}

void PickerSurfaceController::tearDown() {
    if (!shown_)
        return;
    shown_ = false;
    emit shownChanged();
}

} // namespace vorlenk

#include "moc_PickerSurfaceController.cpp"
