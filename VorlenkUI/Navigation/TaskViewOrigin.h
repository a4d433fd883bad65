#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <optional>

namespace vorlenk {

// Where the task view was opened from: the view and the item selected in it then (none when the view
// had no selection of its own, even on Lists).
struct TaskViewOrigin {
    AppView view = AppView::lists;
    std::optional<SidebarItem> item{};

    bool operator==(const TaskViewOrigin&) const = default;
};

// The view as its stored number (0 lists … 6 trash); any other number fails to read.
template <> struct JsonCodec<AppView> {
    static JsonValue encode(AppView view) { return static_cast<qint64>(view); }
    static AppView decode(const JsonValue& json, const QString& path);
};

// {"view":<number>,"item":<sidebar item>}, the item left out when none.
template <> struct JsonCodec<TaskViewOrigin> {
    static JsonValue encode(const TaskViewOrigin& origin);
    static TaskViewOrigin decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
