#include "VorlenkUI/Navigation/AppView.h"

namespace vorlenk {

QString toRaw(AppView view) {
    switch (view) {
    case AppView::lists:
        return QStringLiteral("lists");
    case AppView::tags:
        return QStringLiteral("tags");
    case AppView::forecast:
        return QStringLiteral("forecast");
    case AppView::review:
        return QStringLiteral("review");
    case AppView::collections:
        return QStringLiteral("collections");
    case AppView::logbook:
        return QStringLiteral("logbook");
    case AppView::trash:
        return QStringLiteral("trash");
    }
    return {};
}

std::optional<AppView> appViewFromRaw(const QString& raw) {
    for (AppView view : allAppViews)
        if (toRaw(view) == raw)
            return view;
    return std::nullopt;
}

} // namespace vorlenk
