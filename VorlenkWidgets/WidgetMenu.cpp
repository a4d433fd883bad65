#include "VorlenkWidgets/WidgetMenu.h"

#include "VorlenkWidgets/WidgetGallery.h"
#include "VorlenkWidgets/WidgetView.h"

#include <QAction>
#include <QActionGroup>

namespace vorlenk {

WidgetMenu::WidgetMenu(WidgetView& view, WidgetGallery& gallery, QObject* parent)
    : QObject(parent), view_(view), gallery_(gallery) {
    menu_.setObjectName(QStringLiteral("widget-menu"));
    connect(&menu_, &QMenu::aboutToShow, this, &WidgetMenu::openChanged);
    connect(&menu_, &QMenu::aboutToHide, this, &WidgetMenu::openChanged, Qt::QueuedConnection);
}

void WidgetMenu::popup(QPointF at) {
    if (menu_.isVisible())
        return;
    rebuild();
    menu_.popup(at.toPoint());
}

void WidgetMenu::rebuild() {
    // The list of the last opening goes with its entries.
    delete add_;
    menu_.clear();
    delete sizes_;
    // One size at a time: marked as a choice among the others, not as a box to tick.
    sizes_ = new QActionGroup(&menu_);
    for (const QVariant& choice : view_.sizeChoices()) {
        const QVariantMap entry = choice.toMap();
        const QString family = entry.value(QStringLiteral("family")).toString();
        QAction* action = menu_.addAction(entry.value(QStringLiteral("label")).toString());
        action->setCheckable(true);
        action->setActionGroup(sizes_);
        action->setChecked(family == view_.family());
        connect(action, &QAction::triggered, &view_, [this, family] { view_.chooseFamily(family); });
    }
    menu_.addSeparator();
    add_ = menu_.addMenu(gallery_.addLabel());
    add_->setObjectName(QStringLiteral("widget-add-menu"));
    for (const QVariant& offered : gallery_.entries()) {
        const QVariantMap entry = offered.toMap();
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        QAction* action = add_->addAction(entry.value(QStringLiteral("label")).toString());
        action->setEnabled(entry.value(QStringLiteral("enabled")).toBool());
        // Queued: the widget comes forward once the menu has let go of the pointer and the keyboard.
        connect(
            action, &QAction::triggered, &gallery_, [this, kind] { gallery_.add(kind); },
            Qt::QueuedConnection);
    }
    connect(menu_.addAction(view_.hideLabel()), &QAction::triggered, &view_, &WidgetView::hide);
    connect(menu_.addAction(view_.quitLabel()), &QAction::triggered, &view_, &WidgetView::quit,
            Qt::QueuedConnection);
}

} // namespace vorlenk

#include "moc_WidgetMenu.cpp"
