#pragma once

#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>

namespace vorlenk {

// The Attachments pane of the Settings window: how much attachment data this computer holds, the size
// limit of the attachment cache and whether attachments are fetched ahead of use (only for a workspace
// with an account, whose attachments have server copies), with Download All and Clear Cache Now. It
// shows the attachments store's last measurement (zero while there is none), measures again each time it
// is shown, and keeps one flag of its own, isWorking, while an operation it started runs: Download All
// and Clear Cache Now wait for it, the cache limit does not. Without an attachments store nothing is
// measured, downloaded or cleared and only the two preferences are written. Main thread only.
class AttachmentsPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QString storageHeader READ storageHeader CONSTANT)
    Q_PROPERTY(QString storageFooter READ storageFooter CONSTANT)
    Q_PROPERTY(QVariantList storageRows READ storageRows NOTIFY changed)
    Q_PROPERTY(bool showsOverBudget READ showsOverBudget NOTIFY changed)
    Q_PROPERTY(QString overBudgetText READ overBudgetText CONSTANT)
    Q_PROPERTY(bool waitingForWifi READ waitingForWifi NOTIFY changed)
    Q_PROPERTY(QString waitingForWifiText READ waitingForWifiText CONSTANT)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY changed)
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

    // The pane's rules, on plain values.
    struct Rules {
        // Over the budget: a measurement whose total is more than its budget.
        static bool overBudget(const std::optional<AttachmentCacheUsage>& usage);
        static bool downloadAllEnabled(bool working, bool hasServerAttachments, bool waitingForWifi);
        static bool clearEnabled(bool working, const std::optional<AttachmentCacheUsage>& usage);
    };

    // `canDownload`: whether the workspace has an account, read whenever the pane is drawn.
    AttachmentsPaneModel(AttachmentCacheSettingsStore& settings, std::function<bool()> canDownload,
                         QObject* parent = nullptr);
    // Over the shared attachments store and its settings; the store outlives the pane.
    AttachmentsPaneModel(AttachmentsStore& attachments, std::function<bool()> canDownload,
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
    // Not while the pane works, with no attachment the server has, or while waiting for Wi-Fi.
    bool downloadAllEnabled() const;
    QString clearTitle() const;
    // Not while the pane works, without a measurement, or with nothing reclaimable.
    bool clearEnabled() const;
    // The store's measurement is over its budget (equal is not over).
    bool showsOverBudget() const;
    QString overBudgetText() const;
    // Downloads wait: Wi-Fi only is on and the network costs.
    bool waitingForWifi() const;
    QString waitingForWifiText() const;
    bool isWorking() const { return isWorking_; }

    // The pane came into view: measures again, without marking the pane as working.
    Q_INVOKABLE void appeared();
    // Pane work: each starts its operation and returns at once.
    Q_INVOKABLE void downloadAll();
    Q_INVOKABLE void clearCache();

    // The account situation changed.
    void refresh() { emit changed(); }

signals:
    void changed();

private:
    // Sets isWorking, runs the operation and clears the flag when it ends.
    void work(std::function<QCoro::Task<>()> operation);
    void setWorking(bool working);

    QPointer<AttachmentsStore> attachments_;
    AttachmentCacheSettingsStore& settings_;
    std::function<bool()> canDownload_;
    bool isWorking_ = false;
};

} // namespace vorlenk
