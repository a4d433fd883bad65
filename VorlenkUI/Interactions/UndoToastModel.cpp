#include "VorlenkUI/Interactions/UndoToastModel.h"

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPointer>

namespace vorlenk {

UndoToastModel::UndoToastModel(CommandContext& context, SeriesCommands& series, HoverTimer::Start startTimer,
                               QObject* parent)
    : QObject(parent), context_(context), series_(series), startTimer_(std::move(startTimer)) {
    connect(&context_, &CommandContext::undoToastChanged, this, &UndoToastModel::follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this,
            &UndoToastModel::motionChanged);
    follow();
}

UndoToastModel::~UndoToastModel() {
    if (wait_)
        wait_->cancel();
}

QString UndoToastModel::title() const {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    return message ? message->actionName : QString();
}

bool UndoToastModel::showsFollowUp() const {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    return message && message->showsFollowUp();
}

QString UndoToastModel::followUpTitle() const {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    return message && message->showsFollowUp() ? *message->followUpTitle : QString();
}

bool UndoToastModel::showsUndo() const {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    return message && message->showsUndo;
}

QString UndoToastModel::undoTitle() const {
    return uiText("toast.undo", "Undo");
}

QString UndoToastModel::announcement() const {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    return message ? announcement(*message) : QString();
}

QString UndoToastModel::announcement(const UndoToastMessage& message) {
    if (!message.showsUndo)
        return message.actionName;
    return uiText("toast.announcement", "%@. Undo available.")
        .replace(QLatin1String("%@"), message.actionName);
}

bool UndoToastModel::movesOnEdge() const {
    return !InterfaceSettings::instance().reduceMotion();
}

int UndoToastModel::animationMilliseconds() const {
    // The rows a change moves take the quick preset; a toast arriving in step with them ends with them,
    // rather than keeping the window drawing after they have settled.
    const std::optional<MotionPreset> preset = Motion::quick();
    return preset ? preset->durationMs() : 0;
}

void UndoToastModel::undo() {
    context_.undoFromToast();
}

void UndoToastModel::followUp() {
    const std::optional<UndoToastMessage> message = context_.undoToast();
    if (!message || !message->showsFollowUp())
        return;
    const ToastFollowUp::ApplyToFuture& apply = message->followUp->value;
    series_.applyToFuture(apply.occurrence, apply.fields);
}

void UndoToastModel::follow() {
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    const std::optional<QUuid> id = message ? std::optional<QUuid>(message->id) : std::nullopt;
    if (id == shown_) {
        // The same notice stored again keeps its wait; its texts may still have been redrawn.
        emit changed();
        return;
    }
    if (wait_) {
        wait_->cancel();
        wait_.reset();
    }
    shown_ = id;
    if (message) {
        const QPointer<UndoToastModel> self(this);
        const QUuid waited = *id;
        wait_ = startTimer_(message->duration, [self, waited] {
            if (self)
                self->expire(waited);
        });
    }
    emit changed();
}

void UndoToastModel::expire(const QUuid& id) {
    // A wait that was cancelled, or one of a notice since replaced, clears nothing.
    if (shown_ != id)
        return;
    const std::optional<UndoToastMessage>& message = context_.undoToast();
    if (message && message->id == id)
        context_.setUndoToast(std::nullopt);
}

} // namespace vorlenk

#include "moc_UndoToastModel.cpp"
