#include "VorlenkUI/TaskRow/ProjectRingItem.h"

#include "VorlenkUI/Design/Icons/PaintedIcon.h"

#include <QPainter>

namespace vorlenk {

ProjectRingItem::ProjectRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ProjectRingItem::follow() {
    emit changed();
    update();
}

void ProjectRingItem::setCompletion(double completion) {
    if (completion == completion_)
        return;
    completion_ = completion;
    follow();
}

void ProjectRingItem::setCompleted(bool completed) {
    if (completed == completed_)
        return;
    completed_ = completed;
    follow();
}

void ProjectRingItem::setInk(const QColor& ink) {
    if (ink == ink_)
        return;
    ink_ = ink;
    follow();
}

void ProjectRingItem::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    follow();
}

void ProjectRingItem::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    PaintedIcon{ProjectProgressRing{completion_, completed_, false, side}, ink_, dark_}.paint(
        *painter, QRectF(0, 0, width(), height()));
}

} // namespace vorlenk

#include "moc_ProjectRingItem.cpp"
