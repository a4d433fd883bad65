#include "VorlenkUI/Interactions/UndoToast.h"

#include "VorlenkUI/Commands/Actions/SeriesCommands.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPointer>

namespace vorlenk {

UndoToast::UndoToast(WorkspaceActions& actions, HoverTimer::Start startTimer, QObject* parent)
    : QObject(parent), actions_(actions), startTimer_(std::move(startTimer)) {
    connect(&actions_, &WorkspaceActions::undoToastChanged, this, &UndoToast::follow);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this,
            &UndoToast::motionChanged);
    follow();
}

UndoToast::~UndoToast() {
    if (wait_)
        wait_->cancel();
}

QString UndoToast::title() const {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    return message ? message->actionName : QString();
}

bool UndoToast::showsFollowUp() const {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    return message && message->showsFollowUp();
}

QString UndoToast::followUpTitle() const {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    return message && message->showsFollowUp() ? *message->followUpTitle : QString();
}

bool UndoToast::showsUndo() const {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    return message && message->showsUndo;
}

QString UndoToast::undoTitle() const {
    return uiText("toast.undo", "Undo");
}

QString UndoToast::announcement() const {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    return message ? announcement(*message) : QString();
}

QString UndoToast::announcement(const UndoToastMessage& message) {
    if (!message.showsUndo)
        return message.actionName;
    return uiText("toast.announcement", "%@. Undo available.")
        .replace(QLatin1String("%@"), message.actionName);
}

bool UndoToast::movesOnEdge() const {
    return !InterfaceSettings::instance().reduceMotion();
}

int UndoToast::animationMilliseconds() const {
    const std::optional<MotionPreset> preset = Motion::standard();
    return preset ? preset->durationMs() : 0;
}

void UndoToast::undo() {
    actions_.undoFromToast();
}

void UndoToast::followUp() {
    const std::optional<UndoToastMessage> message = actions_.undoToast();
    if (!message || !message->showsFollowUp())
        return;
    const ToastFollowUp::ApplyToFuture& apply = message->followUp->value;
    actions_.series().applyToFuture(apply.occurrence, apply.fields);
}

void UndoToast::follow() {
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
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
        const QPointer<UndoToast> self(this);
        const QUuid waited = *id;
        wait_ = startTimer_(message->duration, [self, waited] {
            if (self)
                self->expire(waited);
        });
    }
    emit changed();
}

void UndoToast::expire(const QUuid& id) {
    // A wait that was cancelled, or one of a notice since replaced, clears nothing.
    if (shown_ != id)
        return;
    const std::optional<UndoToastMessage>& message = actions_.undoToast();
    if (message && message->id == id)
        actions_.setUndoToast(std::nullopt);
}

} // namespace vorlenk
