#pragma once

#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>

namespace vorlenk {

// The Attachments pane of the Settings window: how much attachment data this computer holds, the size
// limit of the attachment cache and whether attachments are fetched ahead of use (only for a workspace
// with an account, whose attachments have server copies). Until the window has an attachments store the
// pane holds no measurement: the amounts read zero, nothing can be downloaded or cleared, and only the
// two preferences are written (straight into their store). Main thread only.
class AttachmentsPane : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString storageHeader READ storageHeader CONSTANT)
    Q_PROPERTY(QString storageFooter READ storageFooter CONSTANT)
    Q_PROPERTY(QVariantList storageRows READ storageRows CONSTANT)
    Q_PROPERTY(QString limitLabel READ limitLabel CONSTANT)
    Q_PROPERTY(QStringList limitOptions READ limitOptions CONSTANT)
    Q_PROPERTY(int selectedLimit READ selectedLimit NOTIFY changed)
    Q_PROPERTY(QString limitFooter READ limitFooter CONSTANT)
    Q_PROPERTY(QString prefetchLabel READ prefetchLabel CONSTANT)
    Q_PROPERTY(bool prefetch READ prefetch WRITE setPrefetch NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
    Q_PROPERTY(QString downloadAllTitle READ downloadAllTitle CONSTANT)
    Q_PROPERTY(bool downloadAllEnabled READ downloadAllEnabled NOTIFY changed)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)

public:
    // The cache limits offered, in order: 250 MiB, 500 MiB, 1 GiB, 5 GiB, 20 GiB.
    static constexpr std::array<qint64, 5> limits{262'144'000, 524'288'000, 1'073'741'824, 5'368'709'120,
                                                  21'474'836'480};

    // `canDownload`: whether the workspace has an account, read whenever the pane is drawn.
    AttachmentsPane(AttachmentCacheSettingsStore& settings, std::function<bool()> canDownload,
                    QObject* parent = nullptr);

    QString storageHeader() const;
    QString storageFooter() const;
    // On this computer, stored here only, reclaimable: label, byte text and identifier.
    QVariantList storageRows() const;
    QString limitLabel() const;
    QStringList limitOptions() const;
    // The position of the stored limit; -1 for a limit not offered.
    int selectedLimit() const;
    Q_INVOKABLE void chooseLimit(int option);
    QString limitFooter() const;
    QString prefetchLabel() const;
    bool prefetch() const { return settings_.prefetchEnabled(); }
    void setPrefetch(bool on);
    bool canDownload() const { return canDownload_ && canDownload_(); }
    QString downloadAllTitle() const;
    // Nothing known to download without an attachments store.
    bool downloadAllEnabled() const { return false; }
    QString clearTitle() const;
    // Nothing measured to reclaim without an attachments store.
    bool clearEnabled() const { return false; }

    // The account situation changed.
    void refresh() { emit changed(); }

signals:
    void changed();

private:
    AttachmentCacheSettingsStore& settings_;
    std::function<bool()> canDownload_;
};

} // namespace vorlenk
