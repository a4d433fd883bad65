#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The views of a window, in sidebar order; the numbers are their stored values.
enum class AppView { lists = 0, tags = 1, forecast = 2, review = 3, collections = 4, logbook = 5, trash = 6 };

inline constexpr std::array<AppView, 7> allAppViews{AppView::lists,  AppView::tags,        AppView::forecast,
                                                    AppView::review, AppView::collections, AppView::logbook,
                                                    AppView::trash};

// The case name: "lists", "tags", … "trash".
QString toRaw(AppView view);
std::optional<AppView> appViewFromRaw(const QString& raw);

inline size_t qHash(AppView view, size_t seed = 0) {
    return static_cast<size_t>(view) ^ seed;
}

} // namespace vorlenk
