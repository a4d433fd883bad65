#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/Marks/RowExpansionIds.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/Navigation/Presentation/FilterPickerKind.h"

#include <QObject>
#include <optional>

namespace vorlenk {

// One page's copy of the window's transient state. On screen it mirrors the window; off screen its
// popover, filter picker, rename and editor rows are empty while its filters keep their last value, so a
// page kept alive off screen neither shows nor re-renders for them. Setters notify only on change.
class PageTransient : public QObject {
    Q_OBJECT

public:
    explicit PageTransient(ListFilters filters, QObject* parent = nullptr)
        : QObject(parent), filters_(std::move(filters)) {}

    const std::optional<EditorPopover>& popover() const { return popover_; }
    void setPopover(std::optional<EditorPopover> popover) { assign(popover_, std::move(popover)); }
    const std::optional<FilterPickerKind>& filterPicker() const { return filterPicker_; }
    void setFilterPicker(std::optional<FilterPickerKind> kind) { assign(filterPicker_, kind); }
    const std::optional<SidebarItem>& renaming() const { return renaming_; }
    void setRenaming(std::optional<SidebarItem> item) { assign(renaming_, std::move(item)); }
    const RowExpansionIds& expansion() const { return expansion_; }
    void setExpansion(RowExpansionIds ids) { assign(expansion_, std::move(ids)); }
    const ListFilters& filters() const { return filters_; }
    void setFilters(ListFilters filters) { assign(filters_, std::move(filters)); }

    // Off screen: everything but the filters emptied.
    void clearOffScreen() {
        setPopover(std::nullopt);
        setFilterPicker(std::nullopt);
        setRenaming(std::nullopt);
        setExpansion({});
    }

signals:
    void changed();

private:
    template <class T> void assign(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        emit changed();
    }

    std::optional<EditorPopover> popover_;
    std::optional<FilterPickerKind> filterPicker_;
    std::optional<SidebarItem> renaming_;
    RowExpansionIds expansion_;
    ListFilters filters_;
};

} // namespace vorlenk
