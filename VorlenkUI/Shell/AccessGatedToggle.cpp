#include "VorlenkUI/Shell/AccessGatedToggle.h"

#include <QPointer>

namespace vorlenk {

AccessGatedToggle::AccessGatedToggle(bool settingOn, Access access, Request request,
                                     std::function<void(bool)> onResult, QObject* parent)
    : QObject(parent), settingOn_(settingOn), access_(access), request_(std::move(request)),
      onResult_(std::move(onResult)) {}

void AccessGatedToggle::setOn(bool on) {
    if (!on) {
        if (settingOn_) {
            settingOn_ = false;
            emit settingChanged(false);
        }
        emit changed();
        return;
    }
    // Shows its old value until the answer comes.
    QPointer<AccessGatedToggle> self(this);
    request_([self](Access answer) {
        if (!self)
            return;
        const bool granted = answer == Access::granted;
        self->access_ = answer;
        if (self->settingOn_ != granted) {
            self->settingOn_ = granted;
            emit self->settingChanged(granted);
        }
        emit self->changed();
        if (self->onResult_)
            self->onResult_(granted);
    });
}

} // namespace vorlenk

#include "moc_AccessGatedToggle.cpp"
