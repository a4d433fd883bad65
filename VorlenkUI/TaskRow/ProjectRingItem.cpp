/*
 * Holds the state of a project's ring for QML: a setter that gets a new value stores it and then
 * calls follow(), which announces the change and calls the base's lookChanged().
 */
#include "VorlenkUI/TaskRow/ProjectRingItem.h"

#include <algorithm>

namespace vorlenk {

ProjectRingItem::ProjectRingItem(QQuickItem* parent) : IconPictureItem(parent) {}

void ProjectRingItem::follow() {
    emit changed();
    lookChanged();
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

PaintedIcon ProjectRingItem::icon() const {
    // The shorter side keeps the ring within an item that is not square: 24 × 18 gives 18.
    const double side = std::min(width(), height());
    return {ProjectProgressRing{completion_, completed_, false, side}, ink_, dark_};
}

} // namespace vorlenk

#include "moc_ProjectRingItem.cpp"
