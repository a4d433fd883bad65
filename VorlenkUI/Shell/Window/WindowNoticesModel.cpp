/*
 * Presents the command context's toast and last error, which stay in the context; kept here are
 * only the id of the toast being timed, a count and a one-shot timer. A timeout clears the toast
 * in the context, and the context's change signal leads to followStatusToast(), which resets the
 * id and stops the timer.
 */
#include "VorlenkUI/Shell/Window/WindowNoticesModel.h"

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

WindowNoticesModel::WindowNoticesModel(CommandContext& context, QObject* parent)
    : QObject(parent), context_(context) {
    statusTimer_.setSingleShot(true);
    statusTimer_.setInterval(statusToastMilliseconds);
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        const std::optional<StatusToastMessage>& toast = context_.statusToast();
        // Clears only the toast this timer was started for; one with another id stays.
        if (toast && statusShown_ == toast->id)
            context_.setStatusToast(std::nullopt);
    });
    connect(&context_, &CommandContext::statusToastChanged, this, &WindowNoticesModel::followStatusToast);
    connect(&context_, &CommandContext::lastErrorChanged, this, &WindowNoticesModel::errorChanged);
}

void WindowNoticesModel::followStatusToast() {
    const std::optional<StatusToastMessage>& toast = context_.statusToast();
    // The same id signalled again neither restarts the timer nor raises the count. A new id
    // arriving after 2000 ms restarts it at the full 2500.
    if (toast && statusShown_ != toast->id) {
        statusShown_ = toast->id;
        ++statusSerial_;
        statusTimer_.start();
    }
    if (!toast) {
        statusShown_.reset();
        statusTimer_.stop();
    }
    emit statusChanged();
}

QString WindowNoticesModel::statusText() const {
    const std::optional<StatusToastMessage>& toast = context_.statusToast();
    return toast ? toast->text : QString();
}

bool WindowNoticesModel::errorShown() const {
    return !context_.lastError().isEmpty();
}

QString WindowNoticesModel::errorTitle() {
    return uiText("error.title", "Something went wrong");
}

QString WindowNoticesModel::errorText() const {
    return context_.lastError();
}

QString WindowNoticesModel::errorOk() {
    return uiText("error.ok", "OK");
}

void WindowNoticesModel::dismissError() {
    // errorShown() takes an empty text as no error.
    context_.setLastError(QString());
}

} // namespace vorlenk

#include "moc_WindowNoticesModel.cpp"
