/*
 * Turns the attachment cache settings and, when there is one, the shared attachments store into
 * the texts, amounts and button states of a settings pane. Signals of both are forwarded to
 * changed(), and the getters ask them afresh, since no measurement is kept here. Downloading,
 * clearing and choosing a limit go through work(), which raises isWorking_ around the operation;
 * Rules combines that flag with the store's state to enable the buttons. The store pointer may be
 * null, so code that reaches through it checks first.
 */
#include "VorlenkUI/Settings/AttachmentsPane.h"

#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>

namespace vorlenk {

AttachmentsPane::AttachmentsPane(AttachmentCacheSettingsStore& settings, std::function<bool()> canDownload,
                                 QObject* parent)
    : QObject(parent), settings_(settings), canDownload_(std::move(canDownload)) {
    connect(&settings_, &AttachmentCacheSettingsStore::budgetBytesChanged, this, &AttachmentsPane::changed);
    connect(&settings_, &AttachmentCacheSettingsStore::prefetchEnabledChanged, this,
            &AttachmentsPane::changed);
}

// Delegates first, so settings_ is the store's own settings object and the two preference
// connections exist before these are added. wifiOnlyChanged matters only here, because waiting for
// Wi-Fi is asked of the store.
AttachmentsPane::AttachmentsPane(AttachmentsStore& attachments, std::function<bool()> canDownload,
                                 QObject* parent)
    : AttachmentsPane(attachments.settings(), std::move(canDownload), parent) {
    attachments_ = &attachments;
    connect(&attachments, &AttachmentsStore::usageChanged, this, &AttachmentsPane::changed);
    connect(&attachments, &AttachmentsStore::attachmentsChanged, this, &AttachmentsPane::changed);
    connect(&attachments, &AttachmentsStore::downloadsAllowedChanged, this, &AttachmentsPane::changed);
    connect(&settings_, &AttachmentCacheSettingsStore::wifiOnlyChanged, this, &AttachmentsPane::changed);
}

void AttachmentsPane::setWorking(bool working) {
    if (working == isWorking_)
        return;
    isWorking_ = working;
    emit changed();
}

void AttachmentsPane::work(std::function<QCoro::Task<>()> operation) {
    // The flag goes up before the operation is called: a QCoro task starts running at the call, so
    // one that never suspends is finished before work() returns, and raising the flag afterwards
    // would leave it up.
    setWorking(true);
    // The lambda captures nothing and takes its values as parameters, which live in the coroutine
    // frame; captures would die with the temporary lambda at the end of this statement. The frame
    // also keeps operation, and with it the operation's own captures, alive across the await.
    [](QPointer<AttachmentsPane> self, std::function<QCoro::Task<>()> operation) -> QCoro::Task<> {
        QCoro::Task<> running = operation();
        // The pane can be destroyed during this wait, so self is tested before the flag is
        // cleared.
        co_await std::move(running);
        if (self)
            self->setWorking(false);
    }(QPointer<AttachmentsPane>(this), std::move(operation));
}

void AttachmentsPane::appeared() {
    if (attachments_)
        attachments_->refreshUsage();
}

void AttachmentsPane::downloadAll() {
    // The account is asked about separately because downloadAllEnabled() does not cover it.
    if (!attachments_ || !downloadAllEnabled() || !canDownload())
        return;
    // The operation captures the store and not the pane, so it can run on after the pane is gone;
    // the QPointer reads null once the store is destroyed.
    const QPointer<AttachmentsStore> attachments = attachments_;
    work([attachments]() -> QCoro::Task<> {
        if (!attachments)
            co_return;
        QCoro::Task<AttachmentTransferResult> run = attachments->materialize(attachments->allAttachments());
        co_await std::move(run);
    });
}

void AttachmentsPane::clearCache() {
    if (!attachments_ || !clearEnabled())
        return;
    const QPointer<AttachmentsStore> attachments = attachments_;
    work([attachments]() -> QCoro::Task<> {
        if (!attachments)
            co_return;
        QCoro::Task<> clearing = attachments->clearCache();
        co_await std::move(clearing);
    });
}

bool AttachmentsPane::Rules::overBudget(const std::optional<AttachmentCacheUsage>& usage) {
    // False without a measurement. With a budget of 524288000 bytes, a total of 524288000 is
    // within it and 524288001 is over.
    return usage && usage->totalBytes > usage->budgetBytes;
}

bool AttachmentsPane::Rules::downloadAllEnabled(bool working, bool hasServerAttachments,
                                                bool waitingForWifi) {
    return !working && hasServerAttachments && !waitingForWifi;
}

bool AttachmentsPane::Rules::clearEnabled(bool working, const std::optional<AttachmentCacheUsage>& usage) {
    // Only evictable bytes count: a cache of 5000 bytes with 0 evictable has nothing to clear, so
    // the button stays off.
    return !working && usage && usage->evictableBytes > 0;
}

bool AttachmentsPane::downloadAllEnabled() const {
    return attachments_ &&
           Rules::downloadAllEnabled(isWorking_, attachments_->hasServerAttachments(), waitingForWifi());
}

bool AttachmentsPane::clearEnabled() const {
    return attachments_ && Rules::clearEnabled(isWorking_, attachments_->usage());
}

bool AttachmentsPane::showsOverBudget() const {
    return attachments_ && Rules::overBudget(attachments_->usage());
}

QString AttachmentsPane::overBudgetText() const {
    return uiText(
        "settings.attachments.overBudget",
        "Over the limit. Files you asked for are never deleted to get back under it; clear the cache "
        "to reclaim what can be downloaded again.");
}

bool AttachmentsPane::waitingForWifi() const {
    return attachments_ && !attachments_->downloadsAllowed();
}

QString AttachmentsPane::waitingForWifiText() const {
    return uiText("settings.attachments.waitingForWifi", "Waiting for Wi-Fi.");
}

QString AttachmentsPane::storageHeader() const {
    return uiText("settings.attachments.usage", "Storage");
}

QString AttachmentsPane::storageFooter() const {
    return uiText("settings.attachments.usageHint", "Files attached without an account are stored here only "
                                                    "\u2014 they are never deleted to save space.");
}

QVariantList AttachmentsPane::storageRows() const {
    // A missing store and a missing measurement both end as an empty optional, so the three rows
    // are still listed, with zero amounts.
    const std::optional<AttachmentCacheUsage> usage =
        attachments_ ? attachments_->usage() : std::optional<AttachmentCacheUsage>();
    const auto row = [](QString label, qint64 bytes, const char* id) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), ByteCountText::of(bytes)},
                           {QStringLiteral("id"), QString::fromLatin1(id)}};
    };
    return {row(uiText("settings.attachments.total.mac", "On this computer"), usage ? usage->totalBytes : 0,
                "settings-attachments-total"),
            row(uiText("settings.attachments.stored", "Stored here only"), usage ? usage->localOnlyBytes : 0,
                "settings-attachments-stored"),
            row(uiText("settings.attachments.reclaimable", "Reclaimable"), usage ? usage->evictableBytes : 0,
                "settings-attachments-reclaimable")};
}

QString AttachmentsPane::limitLabel() const {
    return uiText("settings.attachments.limit", "Cache limit");
}

QStringList AttachmentsPane::limitOptions() const {
    QStringList options;
    for (const qint64 bytes : limits)
        options.append(ByteCountText::of(bytes));
    return options;
}

int AttachmentsPane::selectedLimit() const {
    // Compares exactly, without rounding to the nearest option: a stored 1073741824 gives 2, a
    // stored 300000000 gives -1.
    for (size_t i = 0; i < limits.size(); ++i)
        if (limits[i] == settings_.budgetBytes())
            return int(i);
    return -1;
}

void AttachmentsPane::chooseLimit(int option) {
    // With five limits, 0 to 4 pass; -1, which selectedLimit() returns for no match, is ignored.
    if (option < 0 || option >= int(limits.size()))
        return;
    // Stored before the pass starts, since runCachePass() is handed no limit of its own.
    settings_.setBudgetBytes(limits[size_t(option)]);
    // The new limit applies at once; the pass is pane work but never waits for other work.
    if (const QPointer<AttachmentsStore> attachments = attachments_)
        work([attachments]() -> QCoro::Task<> {
            if (!attachments)
                co_return;
            QCoro::Task<> passing = attachments->runCachePass();
            co_await std::move(passing);
        });
}

QString AttachmentsPane::limitFooter() const {
    return uiText("settings.attachments.limitHint",
                  "Cached files are downloaded again when you need them. Pinned "
                  "files and files waiting to upload do not count against the "
                  "limit.");
}

QString AttachmentsPane::prefetchLabel() const {
    return uiText("settings.attachments.prefetch", "Download attachments before they are opened");
}

void AttachmentsPane::setPrefetch(bool on) {
    // Only an account's attachments can be fetched ahead.
    if (!canDownload())
        return;
    settings_.setPrefetchEnabled(on);
}

QString AttachmentsPane::downloadAllTitle() const {
    return uiText("settings.attachments.downloadAll", "Download All Attachments");
}

QString AttachmentsPane::clearTitle() const {
    return uiText("settings.attachments.clear", "Clear Cache Now");
}

} // namespace vorlenk
