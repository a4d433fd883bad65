/*
 * Turns the navigation's shown view into button data and passes choices back to it. No copy of the
 * selection is kept: select() asks the navigation to show a view, shownViewChanged is forwarded as
 * buttonsChanged, and buttons() builds the list anew from the navigation's current state.
 */
#include "VorlenkUI/Shell/Window/ViewSwitcherModel.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Shell/Window/ViewSwitcherButton.h"

#include <QGuiApplication>

namespace vorlenk {

ViewSwitcherModel::ViewSwitcherModel(NavigationSelection& navigation, QObject* parent)
    : QObject(parent), navigation_(navigation) {
    connect(&navigation_.selectionChanges(), &SelectionChanges::shownViewChanged, this,
            &ViewSwitcherModel::buttonsChanged);
}

QString ViewSwitcherModel::label() const {
    return uiText("switcher.label", "View");
}

QVariantList ViewSwitcherModel::buttons() const {
    // An empty optional equals no view in the comparison below, so then every entry has selected
    // false.
    const std::optional<AppView> marked = AppViewLabels::switcherView(navigation_.shownView());
    QVariantList buttons;
    int position = 0;
    for (AppView view : AppViewLabels::switcherViews()) {
        // Raised before it is used, so the first view gets Ctrl+1 and the second Ctrl+2;
        // reordering switcherViews() moves these keys too.
        ++position;
        buttons << QVariantMap{
            {QStringLiteral("view"), int(view)},
            {QStringLiteral("title"), AppViewLabels::title(view)},
            {QStringLiteral("icon"), AppViewLabels::switcherGlyph(view).name()},
            {QStringLiteral("selected"), marked == view},
            {QStringLiteral("identifier"), QStringLiteral("view-switcher-") + toRaw(view)},
            // The show commands' keys: Control-1 to Control-6 in switcher order.
            {QStringLiteral("shortcut"), QStringLiteral("Ctrl+%1").arg(position)},
        };
    }
    return buttons;
}

// Contrast and palette are read on each call rather than kept.
QColor ViewSwitcherModel::fill(bool selected, bool hovering) const {
    return FlatControl::surfaceColor(
        ViewSwitcherButton::fill(selected, DisplayAccessibility::current().increaseContrast, hovering),
        QGuiApplication::palette());
}

void ViewSwitcherModel::select(int view) {
    if (const std::optional<AppView> chosen = AppViewLabels::fromStored(view))
        navigation_.showView(*chosen);
}

} // namespace vorlenk

#include "moc_ViewSwitcherModel.cpp"
