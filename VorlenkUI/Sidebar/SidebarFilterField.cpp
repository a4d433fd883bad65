#include "VorlenkUI/Sidebar/SidebarFilterField.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

SidebarFilterField::SidebarFilterField(QObject* parent) : QObject(parent) {}

void SidebarFilterField::setFilter(std::optional<QString> text) {
    if (filter_ == text)
        return;
    filter_ = std::move(text);
    emit changed();
}

QString SidebarFilterField::openTitle() const {
    return uiText("sidebar.filter.open", "Filter");
}

QString SidebarFilterField::prompt() const {
    return uiText("sidebar.filter.prompt", "Filter");
}

QString SidebarFilterField::clearTitle() const {
    return uiText("sidebar.filter.clear", "Clear Filter");
}

void SidebarFilterField::open() {
    setFilter(QString());
}

void SidebarFilterField::edit(const QString& text) {
    if (filter_)
        setFilter(text);
}

bool SidebarFilterField::clear() {
    setFilter(filter_ && !filter_->isEmpty() ? std::optional(QString()) : std::nullopt);
    return !filter_;
}

void SidebarFilterField::escape() {
    setFilter(std::nullopt);
}

void SidebarFilterField::leave() {
    if (!SidebarFilter::query(filter_))
        setFilter(std::nullopt);
}

} // namespace vorlenk
