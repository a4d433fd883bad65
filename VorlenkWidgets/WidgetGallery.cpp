/*
 * Turns the views it is given into menu entries, rebuilds them whenever a view's placement
 * changes, and brings a hidden widget back when its kind is added.
 */
#include "VorlenkWidgets/WidgetGallery.h"

#include "VorlenkWidgets/WidgetTexts.h"

namespace vorlenk {

WidgetGallery::WidgetGallery(QObject* parent) : QObject(parent) {}

void WidgetGallery::setViews(std::vector<WidgetView*> views) {
    // Without this, a view in both the old and the new list would call follow twice per change.
    for (WidgetView* view : views_)
        disconnect(view, nullptr, this, nullptr);
    views_ = std::move(views);
    // Moves and sizes change placements too; the menu's entries are made again only when the choice does.
    for (WidgetView* view : views_)
        connect(view, &WidgetView::placementChanged, this, &WidgetGallery::follow);
    follow();
}

void WidgetGallery::follow() {
    QVariantList entries;
    for (const WidgetView* view : views_)
        entries.append(QVariantMap{{QStringLiteral("kind"), view->kind()},
                                   {QStringLiteral("label"), view->displayName()},
                                   {QStringLiteral("enabled"), !view->shown()}});
    if (entries == entries_)
        return;
    entries_ = entries;
    emit entriesChanged();
}

QString WidgetGallery::addLabel() const {
    return WidgetTexts::tr("Add Widget", "Widget menu entry listing the widgets to add");
}

void WidgetGallery::add(const QString& kind) {
    for (WidgetView* view : views_) {
        // A kind that is unknown or already shown passes through the loop with no effect and no
        // signal.
        if (view->kind() != kind || view->shown())
            continue;
        // The host picks the window's layer from inFront, so the view goes in front before it
        // shows.
        view->bringForward();
        view->showAgain();
        emit added(view);
        return;
    }
}

} // namespace vorlenk

#include "moc_WidgetGallery.cpp"
