#include "VorlenkUI/Sidebar/SidebarFilterFieldModel.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

SidebarFilterFieldModel::SidebarFilterFieldModel(QObject* parent) : QObject(parent) {}

void SidebarFilterFieldModel::setFilter(std::optional<QString> text) {
    if (filter_ == text)
        return;
    filter_ = std::move(text);
    emit changed();
}

QString SidebarFilterFieldModel::openTitle() const {
    return uiText("sidebar.filter.open", "Filter");
}

QString SidebarFilterFieldModel::prompt() const {
    return uiText("sidebar.filter.prompt", "Filter");
}

QString SidebarFilterFieldModel::clearTitle() const {
    return uiText("sidebar.filter.clear", "Clear Filter");
}

void SidebarFilterFieldModel::open() {
    setFilter(QString());
}

void SidebarFilterFieldModel::edit(const QString& text) {
    if (filter_)
        setFilter(text);
}

bool SidebarFilterFieldModel::clear() {
    setFilter(filter_ && !filter_->isEmpty() ? std::optional(QString()) : std::nullopt);
    return !filter_;
}

void SidebarFilterFieldModel::escape() {
    setFilter(std::nullopt);
}

bool SidebarFilterFieldModel::submit() {
    if (!SidebarFilter::query(filter_) || !submitHandler_ || !submitHandler_())
        return false;
    emit rowsWanted();
    return true;
}

void SidebarFilterFieldModel::leave() {
    if (!SidebarFilter::query(filter_))
        setFilter(std::nullopt);
}

} // namespace vorlenk

#include "moc_SidebarFilterFieldModel.cpp"
