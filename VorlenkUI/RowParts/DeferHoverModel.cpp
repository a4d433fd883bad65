/*
 * Decides when the button shows by combining a shown flag with one pending delay in each
 * direction. Pointer events start or cancel the delays, and only a delay that runs out, or
 * reset(), changes the flag. state() is derived from the flag and the two handles, not stored.
 */
#include "VorlenkUI/RowParts/DeferHoverModel.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

DeferHoverModel::DeferHoverModel(HoverTimer::Start timers, QObject* parent)
    : QObject(parent), timers_(std::move(timers)) {}

// The flag falls first, so an action that still runs returns before it touches a member.
DeferHoverModel::~DeferHoverModel() {
    *alive_ = false;
    cancelShow();
    cancelHide();
}

DeferHoverModel::State DeferHoverModel::state() const {
    if (isShown_)
        return hideTask_ ? State::disarming : State::shown;
    return showTask_ ? State::arming : State::hidden;
}

void DeferHoverModel::setShown(bool shown) {
    if (isShown_ == shown)
        return;
    isShown_ = shown;
    emit isShownChanged();
}

void DeferHoverModel::cancelShow() {
    if (showTask_) {
        showTask_->cancel();
        showTask_.reset();
    }
}

void DeferHoverModel::cancelHide() {
    if (hideTask_) {
        hideTask_->cancel();
        hideTask_.reset();
    }
}

void DeferHoverModel::setRowHover(bool inZone) {
    if (isShown_) {
        // Any movement over the row keeps a shown button up.
        cancelHide();
        return;
    }
    if (!inZone) {
        cancelShow();
        return;
    }
    // Further moves in the zone do not restart the delay: entering at 0 ms and moving at 200 ms
    // still shows the button at 300 ms.
    if (showTask_)
        return;
    std::weak_ptr<bool> alive = alive_;
    // The handle exists only once timers_ returns, so the action gets a slot that is filled
    // afterwards. An action whose handle has been replaced by a newer one stops at the comparison.
    // The slot is weak so that the action does not keep its own handle alive.
    auto pending = std::make_shared<std::weak_ptr<HoverTimer::Handle>>();
    showTask_ = timers_(showDelay, [this, alive, pending] {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living || showTask_ != pending->lock())
            return;
        showTask_.reset();
        setShown(true);
    });
    *pending = showTask_;
}

void DeferHoverModel::scheduleHide() {
    if (!isShown_ || isPopoverHovered_ || isButtonHovered_ || hideTask_)
        return;
    std::weak_ptr<bool> alive = alive_;
    auto pending = std::make_shared<std::weak_ptr<HoverTimer::Handle>>();
    hideTask_ = timers_(hideDelay, [this, alive, pending] {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living || hideTask_ != pending->lock())
            return;
        hideTask_.reset();
        setShown(false);
    });
    *pending = hideTask_;
}

void DeferHoverModel::setPopoverHovered(bool hovered) {
    isPopoverHovered_ = hovered;
    if (hovered)
        cancelHide();
    else
        scheduleHide();
}

void DeferHoverModel::setButtonHovered(bool hovered) {
    isButtonHovered_ = hovered;
    if (hovered)
        cancelHide();
    else
        scheduleHide();
}

void DeferHoverModel::reset() {
    cancelShow();
    cancelHide();
    // Cleared directly: the setters would call scheduleHide(), which can start a new delay while
    // the button is still shown.
    isPopoverHovered_ = false;
    isButtonHovered_ = false;
    setShown(false);
}

void DeferHoverModel::rowHoverEnded() {
    cancelShow();
    scheduleHide();
}

namespace {

constexpr RawTable<DeferHoverModel::State, 4> stateTexts{{
    {DeferHoverModel::State::hidden, u"hidden"},
    {DeferHoverModel::State::arming, u"arming"},
    {DeferHoverModel::State::shown, u"shown"},
    {DeferHoverModel::State::disarming, u"disarming"},
}};

} // namespace

QString toRaw(DeferHoverModel::State state) {
    return rawOf(stateTexts, state);
}

} // namespace vorlenk

#include "moc_DeferHoverModel.cpp"
