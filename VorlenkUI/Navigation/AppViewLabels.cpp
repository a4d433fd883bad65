#include "VorlenkUI/Navigation/AppViewLabels.h"

#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

QString AppViewLabels::title(AppView view) {
    switch (view) {
    case AppView::lists:
        return uiText("view.lists", "Lists");
    case AppView::tags:
        return uiText("view.tags", "Tags");
    case AppView::forecast:
        return uiText("view.forecast", "Forecast");
    case AppView::review:
        return uiText("view.review", "Review");
    case AppView::collections:
        return uiText("view.collections", "Collections");
    case AppView::logbook:
        return uiText("view.logbook", "Logbook");
    case AppView::trash:
        return uiText("view.trash", "Trash");
    }
    return {};
}

QString AppViewLabels::glyph(AppView view) {
    switch (view) {
    case AppView::lists:
        return QStringLiteral("layout-list");
    case AppView::tags:
        return QStringLiteral("tag");
    case AppView::forecast:
        return QStringLiteral("calendar-clock");
    case AppView::review:
        return QStringLiteral("coffee");
    case AppView::collections:
        return QStringLiteral("folder-kanban");
    case AppView::logbook:
        return QStringLiteral("book-open");
    case AppView::trash:
        return QStringLiteral("trash");
    }
    return {};
}

QString AppViewLabels::symbol(AppView view) {
    switch (view) {
    case AppView::lists:
        return QStringLiteral("\u2630"); // trigram: lines of a list
    case AppView::tags:
        return QStringLiteral("#");
    case AppView::forecast:
        return QStringLiteral("\u25F7"); // clock face
    case AppView::review:
        return QStringLiteral("\u2615"); // hot beverage
    case AppView::collections:
        return QStringLiteral("\u25A6"); // square with a grid
    case AppView::logbook:
        return QStringLiteral("\u2713"); // check mark
    case AppView::trash:
        return QStringLiteral("\u2717"); // ballot x
    }
    return {};
}

const std::vector<AppView>& AppViewLabels::switcherViews() {
    static const std::vector<AppView> views = [] {
        std::vector<AppView> result;
        std::ranges::copy_if(allAppViews, std::back_inserter(result),
                             [](AppView view) { return view != AppView::trash; });
        return result;
    }();
    return views;
}

std::optional<AppView> AppViewLabels::switcherView(AppView view) {
    if (view == AppView::trash)
        return std::nullopt;
    return view;
}

std::optional<AppView> AppViewLabels::fromStored(qint64 value) {
    if (value < 0 || value >= qint64(allAppViews.size()))
        return std::nullopt;
    return allAppViews[size_t(value)];
}

} // namespace vorlenk
