/*
 * Keeps the cache preferences in memory and mirrors each assignment to the user's defaults.
 * Setters compare with the old value, update the member, store it, and signal last, so an observer
 * finds the new value in both places.
 */
#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"

#include <algorithm>

namespace vorlenk {

const QString AttachmentCacheSettingsStore::budgetKey = QStringLiteral("attachments.cacheBudgetBytes");
const QString AttachmentCacheSettingsStore::prefetchKey = QStringLiteral("attachments.prefetchEnabled");
const QString AttachmentCacheSettingsStore::wifiOnlyKey = QStringLiteral("attachments.wifiOnly");

namespace {

// Applied to stored values as well as new ones, so the budget in memory stays within the limits
// whatever the defaults hold.
qint64 clampBudget(qint64 bytes) {
    return std::clamp(bytes, AttachmentCacheSettingsStore::minimumBudgetBytes,
                      AttachmentCacheSettingsStore::maximumBudgetBytes);
}

} // namespace

// The other members read through defaults_, not the moved-from parameter, so defaults_ must stay
// declared first in the class. A stored budget outside the limits is corrected in memory only,
// until the next assignment.
AttachmentCacheSettingsStore::AttachmentCacheSettingsStore(std::shared_ptr<UserDefaults> defaults,
                                                           QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)),
      budgetBytes_(clampBudget(defaults_->integerValue(budgetKey).value_or(defaultBudgetBytes))),
      prefetchEnabled_(defaults_->boolValue(prefetchKey).value_or(true)),
      wifiOnly_(defaults_->boolValue(wifiOnlyKey).value_or(defaultWifiOnly)) {}

void AttachmentCacheSettingsStore::setBudgetBytes(qint64 bytes) {
    const qint64 clamped = clampBudget(bytes);
    // Compares the clamped value: with the budget at the minimum, asking for 1000 bytes writes the
    // minimum again and sends no signal.
    const bool changed = clamped != budgetBytes_;
    budgetBytes_ = clamped;
    defaults_->set(budgetKey, clamped);
    if (changed)
        emit budgetBytesChanged();
}

void AttachmentCacheSettingsStore::setPrefetchEnabled(bool enabled) {
    const bool changed = enabled != prefetchEnabled_;
    prefetchEnabled_ = enabled;
    defaults_->set(prefetchKey, enabled);
    if (changed)
        emit prefetchEnabledChanged();
}

void AttachmentCacheSettingsStore::setWifiOnly(bool wifiOnly) {
    const bool changed = wifiOnly != wifiOnly_;
    wifiOnly_ = wifiOnly;
    defaults_->set(wifiOnlyKey, wifiOnly);
    if (changed)
        emit wifiOnlyChanged();
}

} // namespace vorlenk

#include "moc_AttachmentCacheSettingsStore.cpp"
