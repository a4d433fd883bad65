#include "VorlenkUI/Shell/Title/EditableWindowTitle.h"

namespace vorlenk {

EditableWindowTitle::EditableWindowTitle(QString title, std::function<void(const QString&)> commit,
                                         QObject* parent)
    : QObject(parent), title_(std::move(title)), text_(title_), commit_(std::move(commit)) {}

void EditableWindowTitle::setTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    emit titleChanged();
    setText(title);
}

void EditableWindowTitle::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit textChanged();
}

void EditableWindowTitle::setFocused(bool focused) {
    const bool lost = focused_ && !focused;
    focused_ = focused;
    if (lost)
        commitIfChanged();
}

void EditableWindowTitle::commitIfChanged() {
    const QString trimmed = text_.trimmed();
    if (!trimmed.isEmpty() && trimmed != title_) {
        if (commit_)
            commit_(trimmed);
        return;
    }
    setText(title_);
}

} // namespace vorlenk

#include "moc_EditableWindowTitle.cpp"
