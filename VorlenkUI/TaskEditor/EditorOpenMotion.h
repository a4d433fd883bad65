#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

class RowMotionStore;

// The open and close motion of one inline editor in a list. When the editor comes on screen it waits
// for the list to lay the editor row out at its full height (at most 0.35 s, with a fallback 0.4 s later
// should no frame come), then runs the opening leg (0.55 s along (0.25, 1, 0.5, 1)); when the editor
// starts closing it runs the closing leg (0.36 s, ease-out); either starts from the openness reached, so
// turning back never jumps. When the editor leaves the screen while held or opening, the motion is
// cancelled: the rows lose their offsets and the openness returns to 0. With reduced motion no leg runs
// and the editor shows its end state at once. The shift comes from the window's row motions (it outlives
// the editor until it finishes) or, without them, is the motion's own. Main thread only.
class EditorOpenMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor host")
    Q_PROPERTY(QObject* shift READ shiftObject NOTIFY shiftChanged)
    Q_PROPERTY(vorlenk::EditorReveal* reveal READ revealObject NOTIFY shiftChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
    // The list's style of the editor: inset, where the row's title stands, the card's reach, lifting.
    Q_PROPERTY(double inset READ inset CONSTANT)
    Q_PROPERTY(QSizeF titleOrigin READ titleOrigin CONSTANT)
    Q_PROPERTY(QSizeF cardOutset READ cardOutset CONSTANT)
    Q_PROPERTY(bool lifts READ lifts CONSTANT)

public:
    static constexpr double tilingWait = 0.35;
    static constexpr int tilingFallbackMilliseconds = 400;
    static constexpr int frameMilliseconds = 16;

    // Runs `step` after `milliseconds` (0: on the next turn of the event loop) unless this motion is gone.
    using Later = std::function<void(int milliseconds, std::function<void()> step)>;

    EditorOpenMotion(RowMotionStore* motions, std::optional<ID<TaskItem>> taskId, QObject* parent = nullptr);
    ~EditorOpenMotion() override;

    void setLater(Later later) { later_ = std::move(later); }
    void setReducesMotion(std::function<bool()> reduces) { reducesMotion_ = std::move(reduces); }

    RowsBelowShift& shift() const;
    QObject* shiftObject() const { return &shift(); }
    EditorReveal* revealObject() const { return &shift().reveal(); }
    bool closing() const { return closing_; }
    // Whether the editor's row is closing: starts the leg that way once the editor is on screen.
    void setClosing(bool closing);
    double inset() const { return 7; }
    // The editor's title starts where the row's title stands: the inset the content is carried in by.
    QSizeF titleOrigin() const { return {inset(), 0}; }
    QSizeF cardOutset() const { return {12, -2}; }
    bool lifts() const { return true; }

    // The editor came on screen, and left it.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    void open();
    void close();
    void cancel();

signals:
    void shiftChanged();
    void closingChanged();

private:
    void start();
    void runMotion();
    void run(int milliseconds, std::function<void()> step);
    bool reducesMotion() const;

    QPointer<RowMotionStore> motions_;
    std::optional<ID<TaskItem>> taskId_;
    RowsBelowShift* ownShift_ = nullptr;
    mutable QPointer<RowsBelowShift> lastShift_;
    bool closing_ = false;
    bool appeared_ = false;
    Later later_;
    std::function<bool()> reducesMotion_;
};

} // namespace vorlenk
