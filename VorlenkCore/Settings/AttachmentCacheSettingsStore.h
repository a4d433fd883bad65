#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The attachment cache preferences: the byte budget of downloaded files, whether files are fetched
// ahead of use, and whether they move only over a network that costs nothing. Reads the user's
// defaults once; every assignment is written straight through, observers hear only real changes.
class AttachmentCacheSettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 budgetBytes READ budgetBytes WRITE setBudgetBytes NOTIFY budgetBytesChanged)
    Q_PROPERTY(
        bool prefetchEnabled READ prefetchEnabled WRITE setPrefetchEnabled NOTIFY prefetchEnabledChanged)
    Q_PROPERTY(bool wifiOnly READ wifiOnly WRITE setWifiOnly NOTIFY wifiOnlyChanged)

public:
    static const QString budgetKey;   // "attachments.cacheBudgetBytes"
    static const QString prefetchKey; // "attachments.prefetchEnabled"
    static const QString wifiOnlyKey; // "attachments.wifiOnly"
    static constexpr qint64 defaultBudgetBytes = 524'288'000;
    static constexpr qint64 minimumBudgetBytes = 52'428'800;
    static constexpr qint64 maximumBudgetBytes = 53'687'091'200;
    static constexpr bool defaultWifiOnly = false;

    explicit AttachmentCacheSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    qint64 budgetBytes() const { return budgetBytes_; }
    bool prefetchEnabled() const { return prefetchEnabled_; }
    bool wifiOnly() const { return wifiOnly_; }

    // Clamped into minimumBudgetBytes … maximumBudgetBytes.
    void setBudgetBytes(qint64 bytes);
    void setPrefetchEnabled(bool enabled);
    void setWifiOnly(bool wifiOnly);

signals:
    void budgetBytesChanged();
    void prefetchEnabledChanged();
    void wifiOnlyChanged();

private:
    std::shared_ptr<UserDefaults> defaults_;
    qint64 budgetBytes_;
    bool prefetchEnabled_;
    bool wifiOnly_;
};

} // namespace vorlenk
