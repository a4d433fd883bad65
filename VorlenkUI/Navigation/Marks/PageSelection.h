#pragma once

#include "VorlenkUI/Model/SidebarItem.h"

#include <QObject>
#include <optional>

namespace vorlenk {

// The selection of one view and whether its unpinned page is the page on screen. Setters notify only on
// change.
class PageSelection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<SidebarItem>& item() const { return item_; }
    void setItem(std::optional<SidebarItem> item) {
        if (item_ == item)
            return;
        item_ = std::move(item);
        emit itemChanged();
    }
    bool isShowing() const { return isShowing_; }
    void setShowing(bool showing) {
        if (isShowing_ == showing)
            return;
        isShowing_ = showing;
        emit isShowingChanged();
    }

signals:
    void itemChanged();
    void isShowingChanged();

private:
    std::optional<SidebarItem> item_;
    bool isShowing_ = false;
};

} // namespace vorlenk
