#pragma once

#include "VorlenkUI/Commands/Messages/UndoToastMessage.h"
#include "VorlenkUI/RowParts/HoverTimer.h"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace vorlenk {

class CommandContext;
class SeriesCommands;

// The window's undo toast as its view reads it: the one notice the command layer holds, its title, the
// follow-up and Undo buttons it offers and the sentence it announces. Each notice gets its own wait: a
// newer notice cancels the older one's and waits its own full time; when a wait ends, only the notice it
// was started for is cleared, so an expiring notice never removes a newer one. Storing the same notice
// again does not restart its wait. Undo goes through the command layer, which undoes the notice's own
// step only while that step is the newest. Main thread only.
class UndoToastModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The shown notice's identity; a new one is a new notice even with the same text.
    Q_PROPERTY(QString messageId READ messageId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool showsFollowUp READ showsFollowUp NOTIFY changed)
    Q_PROPERTY(QString followUpTitle READ followUpTitle NOTIFY changed)
    Q_PROPERTY(bool showsUndo READ showsUndo NOTIFY changed)
    Q_PROPERTY(QString undoTitle READ undoTitle CONSTANT)
    Q_PROPERTY(QString announcement READ announcement NOTIFY changed)
    // Whether the toast slides from the bottom edge as it comes and goes (a plain fade under Reduce Motion).
    Q_PROPERTY(bool movesOnEdge READ movesOnEdge NOTIFY motionChanged)
    // How long it takes to come, go or ease to a new width (the quick preset); 0 under Reduce Motion.
    Q_PROPERTY(int animationMilliseconds READ animationMilliseconds NOTIFY motionChanged)

public:
    // Space below the toast in the desktop window.
    static constexpr double bottomPadding = 24;

    UndoToastModel(CommandContext& context, SeriesCommands& series,
                   HoverTimer::Start startTimer = HoverTimer::eventLoop(), QObject* parent = nullptr);
    ~UndoToastModel() override;

    bool shown() const { return shown_.has_value(); }
    QString messageId() const { return shown_ ? shown_->toString(QUuid::WithoutBraces) : QString(); }
    QString title() const;
    bool showsFollowUp() const;
    QString followUpTitle() const;
    bool showsUndo() const;
    QString undoTitle() const;
    // "<action>. Undo available." when the notice offers Undo, else the action alone; empty while hidden.
    QString announcement() const;
    static QString announcement(const UndoToastMessage& message);
    bool movesOnEdge() const;
    int animationMilliseconds() const;

    // The Undo button: the notice goes first, then its step is undone.
    Q_INVOKABLE void undo();
    // The follow-up button: carries the occurrence's changes to the future ones.
    Q_INVOKABLE void followUp();

signals:
    void changed();
    void motionChanged();

private:
    void follow();
    void expire(const QUuid& id);

    CommandContext& context_;
    SeriesCommands& series_;
    HoverTimer::Start startTimer_;
    std::shared_ptr<HoverTimer::Handle> wait_;
    std::optional<QUuid> shown_;
};

} // namespace vorlenk
