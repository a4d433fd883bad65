#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"

#include <QChar>
#include <QString>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vorlenk {

// A bare letter that changes the list's filter bar: "a", "r", "o", "c" choose a view filter; Shift-A
// shows everything; Shift-F and Shift-O flip the flagged-only and overdue-only switches.
struct ViewFilterKey {
    struct View {
        ViewFilter filter;
        bool operator==(const View&) const = default;
    };
    struct ToggleFlagged {
        bool operator==(const ToggleFlagged&) const = default;
    };
    struct ToggleOverdue {
        bool operator==(const ToggleOverdue&) const = default;
    };

    std::variant<View, ToggleFlagged, ToggleOverdue> value;

    static const std::vector<std::pair<QChar, ViewFilterKey>>& plainKeys();
    static const std::vector<std::pair<QChar, ViewFilterKey>>& shiftedKeys();
    // Both tables, by character in code-point order.
    static const std::vector<std::pair<QChar, ViewFilterKey>>& allKeys();

    // Characters compare exactly: Shift-a arrives as "A"; "A" typed under caps lock finds nothing.
    static std::optional<ViewFilterKey> from(QChar character, KeyPress::Modifiers modifiers);

    QString title() const;
    // The filters with this key's one change; the other fields stay.
    ListFilters applied(ListFilters filters) const;

    bool operator==(const ViewFilterKey&) const = default;
};

} // namespace vorlenk
