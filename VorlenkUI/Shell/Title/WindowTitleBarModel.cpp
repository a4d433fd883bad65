#include "VorlenkUI/Shell/Title/WindowTitleBarModel.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

WindowTitleBarModel::WindowTitleBarModel(QObject* parent) : QObject(parent) {}

void WindowTitleBarModel::setSlotMenu(SlotMenuEntries entries, SlotMenuRun run) {
    slotMenuEntries_ = std::move(entries);
    runSlotMenu_ = std::move(run);
    emit changed();
}

QString WindowTitleBarModel::slotMenuLabel() const {
    return uiText("menu.todaySlot", "Today Slot");
}

QVariantList WindowTitleBarModel::slotMenuEntries() const {
    return slotMenu() ? slotMenuEntries_() : QVariantList();
}

void WindowTitleBarModel::runSlotMenu(const QString& command) {
    if (slotMenu() && runSlotMenu_)
        runSlotMenu_(command);
}

void WindowTitleBarModel::show(const WindowTitle& title, const ViewPage& page) {
    const bool samePage = page_ == page;
    const bool changedKey = !samePage || title.key() != title_.key();
    title_ = title;
    page_ = page;
    // The field reaches the page's current callback through the bar, so a refreshed callback needs no
    // new field.
    const auto commit = [this](const QString& name) {
        if (title_.rename)
            title_.rename(name);
    };
    if (!title_.rename) {
        if (editor_) {
            editor_->deleteLater();
            editor_ = nullptr;
            emit changed();
        }
    } else if (!editor_ || !samePage) {
        if (editor_)
            editor_->deleteLater();
        editor_ = new EditableWindowTitle(title_.title, commit, this);
        emit changed();
        return;
    } else {
        editor_->setTitle(title_.title);
    }
    if (changedKey)
        emit changed();
}

QString WindowTitleBarModel::glyph() const {
    return title_.glyph.name();
}

} // namespace vorlenk

#include "moc_WindowTitleBarModel.cpp"
