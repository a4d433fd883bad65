#pragma once

#include "VorlenkUI/RowParts/HoverTimer.h"

#include <QObject>
#include <chrono>
#include <memory>

namespace vorlenk {

// When a row's schedule button shows: after the pointer rested 0.3 s in the row's leading tenth, and
// until 0.5 s after it left the row, the button and the schedule popover. Only one of the two delays
// runs at a time; a cancelled delay never changes anything. Setters notify only on change. Main thread.
class DeferHoverModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)

public:
    enum class State { hidden, arming, shown, disarming };

    static constexpr std::chrono::milliseconds showDelay{300};
    static constexpr std::chrono::milliseconds hideDelay{500};

    explicit DeferHoverModel(HoverTimer::Start timers = HoverTimer::eventLoop(), QObject* parent = nullptr);
    ~DeferHoverModel() override;

    bool isShown() const { return isShown_; }
    bool isPopoverHovered() const { return isPopoverHovered_; }
    bool isButtonHovered() const { return isButtonHovered_; }
    bool isArming() const { return bool(showTask_); }
    bool isDisarming() const { return bool(hideTask_); }
    State state() const;
    // Written on every layout, never observed.
    double rowWidth() const { return rowWidth_; }
    void setRowWidth(double width) { rowWidth_ = width; }

    // The pointer moved over the row; inZone says whether it may reveal the button.
    Q_INVOKABLE void setRowHover(bool inZone);
    // Starts the hide delay unless the button or the popover holds the button up.
    Q_INVOKABLE void scheduleHide();
    Q_INVOKABLE void setPopoverHovered(bool hovered);
    Q_INVOKABLE void setButtonHovered(bool hovered);
    // Back to hidden, with both delays cancelled.
    Q_INVOKABLE void reset();
    // The pointer left the row.
    Q_INVOKABLE void rowHoverEnded();

signals:
    void isShownChanged();

private:
    void setShown(bool shown);
    void cancelShow();
    void cancelHide();

    HoverTimer::Start timers_;
    bool isShown_ = false;
    double rowWidth_ = 0;
    std::shared_ptr<HoverTimer::Handle> showTask_;
    std::shared_ptr<HoverTimer::Handle> hideTask_;
    bool isPopoverHovered_ = false;
    bool isButtonHovered_ = false;
    // Outlives this model for the delays that are still pending.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

QString toRaw(DeferHoverModel::State state);

} // namespace vorlenk
