/*
 * Answers the pane's properties from the cache settings and the optional attachments store, and
 * folds their change signals into the single changed(). User actions run the other way: a press is
 * checked against the rule that also enables its button, then a coroutine is handed to work(),
 * which brackets it with the isWorking_ flag. Choosing a limit skips that rule and writes the
 * setting before its coroutine starts. The coroutines hold QPointers to store and pane, because a
 * suspended operation may resume after either has been destroyed.
 */
#include "VorlenkUI/Settings/AttachmentsPaneModel.h"

#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>

namespace vorlenk {

AttachmentsPaneModel::AttachmentsPaneModel(AttachmentCacheSettingsStore& settings,
                                           std::function<bool()> canDownload, QObject* parent)
    : QObject(parent), settings_(settings), canDownload_(std::move(canDownload)) {
    // Signal is connected to signal, so a changed preference reaches the view without a slot;
    // these two connections serve both constructors.
    connect(&settings_, &AttachmentCacheSettingsStore::budgetBytesChanged, this,
            &AttachmentsPaneModel::changed);
    connect(&settings_, &AttachmentCacheSettingsStore::prefetchEnabledChanged, this,
            &AttachmentsPaneModel::changed);
}

// attachments_ is still null while the delegated constructor runs and is set in the body. The
// settings come from the store itself, so a limit written through settings_ lands in the same
// object the store hands out.
AttachmentsPaneModel::AttachmentsPaneModel(AttachmentsStore& attachments, std::function<bool()> canDownload,
                                           QObject* parent)
    : AttachmentsPaneModel(attachments.settings(), std::move(canDownload), parent) {
    attachments_ = &attachments;
    connect(&attachments, &AttachmentsStore::usageChanged, this, &AttachmentsPaneModel::changed);
    connect(&attachments, &AttachmentsStore::attachmentsChanged, this, &AttachmentsPaneModel::changed);
    connect(&attachments, &AttachmentsStore::downloadsAllowedChanged, this, &AttachmentsPaneModel::changed);
    connect(&settings_, &AttachmentCacheSettingsStore::wifiOnlyChanged, this, &AttachmentsPaneModel::changed);
}

void AttachmentsPaneModel::setWorking(bool working) {
    // A repeated value emits nothing, so starting work while the flag is already up causes no
    // extra refresh of the view.
    if (working == isWorking_)
        return;
    isWorking_ = working;
    emit changed();
}

void AttachmentsPaneModel::work(std::function<QCoro::Task<>()> operation) {
    // Has to come before the call below: QCoro tasks run at once up to their first suspension, and
    // an operation that ends without suspending clears the flag before work() returns.
    setWorking(true);
    // Called immediately and its task dropped; a QCoro coroutine carries on without its task
    // object. Pane and operation are passed as parameters because they are then stored in the
    // coroutine frame, whereas captures would be lost with the temporary lambda.
    [](QPointer<AttachmentsPaneModel> self, std::function<QCoro::Task<>()> operation) -> QCoro::Task<> {
        // operation stays in this frame until the await is over, which the inner coroutine needs:
        // its captured store pointer lives inside that function object, not in its own frame.
        QCoro::Task<> running = operation();
        co_await std::move(running);
        if (self)
            self->setWorking(false);
    }(QPointer<AttachmentsPaneModel>(this), std::move(operation));
}

void AttachmentsPaneModel::appeared() {
    if (attachments_)
        attachments_->refreshUsage();
}

void AttachmentsPaneModel::downloadAll() {
    // The rule is checked again here because the method can be invoked without the button. It says
    // nothing of the account, hence the extra canDownload().
    if (!attachments_ || !downloadAllEnabled() || !canDownload())
        return;
    // A local copy is captured in place of this, so the running download never touches the pane's
    // members.
    const QPointer<AttachmentsStore> attachments = attachments_;
    work([attachments]() -> QCoro::Task<> {
        if (!attachments)
            co_return;
        // The whole attachment list is passed on, and the transfer result is not read; the pane
        // refreshes through the store's signals.
        QCoro::Task<AttachmentTransferResult> run = attachments->materialize(attachments->allAttachments());
        co_await std::move(run);
    });
}

void AttachmentsPaneModel::clearCache() {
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

bool AttachmentsPaneModel::Rules::overBudget(const std::optional<AttachmentCacheUsage>& usage) {
    // The optional is tested first, so a missing measurement is never dereferenced and counts as
    // not over.
    return usage && usage->totalBytes > usage->budgetBytes;
}

bool AttachmentsPaneModel::Rules::downloadAllEnabled(bool working, bool hasServerAttachments,
                                                     bool waitingForWifi) {
    return !working && hasServerAttachments && !waitingForWifi;
}

bool AttachmentsPaneModel::Rules::clearEnabled(bool working,
                                               const std::optional<AttachmentCacheUsage>& usage) {
    // For example, 800 bytes in total of which 300 are evictable enables clearing while idle; the
    // same 800 with none evictable does not.
    return !working && usage && usage->evictableBytes > 0;
}

bool AttachmentsPaneModel::downloadAllEnabled() const {
    return attachments_ &&
           Rules::downloadAllEnabled(isWorking_, attachments_->hasServerAttachments(), waitingForWifi());
}

bool AttachmentsPaneModel::clearEnabled() const {
    return attachments_ && Rules::clearEnabled(isWorking_, attachments_->usage());
}

bool AttachmentsPaneModel::showsOverBudget() const {
    return attachments_ && Rules::overBudget(attachments_->usage());
}

QString AttachmentsPaneModel::overBudgetText() const {
    return uiText(
        "settings.attachments.overBudget",
        "Over the limit. Files you asked for are never deleted to get back under it; clear the cache "
        "to reclaim what can be downloaded again.");
}

bool AttachmentsPaneModel::waitingForWifi() const {
    // Without a store this is false, so the pane shows no waiting note when there is nothing to
    // download from.
    return attachments_ && !attachments_->downloadsAllowed();
}

QString AttachmentsPaneModel::waitingForWifiText() const {
    return uiText("settings.attachments.waitingForWifi", "Waiting for Wi-Fi.");
}

QString AttachmentsPaneModel::storageHeader() const {
    return uiText("settings.attachments.usage", "Storage");
}

QString AttachmentsPaneModel::storageFooter() const {
    return uiText("settings.attachments.usageHint", "Files attached without an account are stored here only "
                                                    "\u2014 they are never deleted to save space.");
}

QVariantList AttachmentsPaneModel::storageRows() const {
    // Zero bytes of each kind while the cache cannot be read: one plain value, no optional read three times.
    const AttachmentCacheUsage usage =
        (attachments_ ? attachments_->usage() : std::nullopt).value_or(AttachmentCacheUsage{});
    // Builds one row as a map; the keys label, value and id are what the view looks up, so
    // renaming one here means renaming it there.
    const auto row = [](QString label, qint64 bytes, const char* id) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), ByteCountText::of(bytes)},
                           {QStringLiteral("id"), QString::fromLatin1(id)}};
    };
    return {row(uiText("settings.attachments.total.mac", "On this computer"), usage.totalBytes,
                "settings-attachments-total"),
            row(uiText("settings.attachments.stored", "Stored here only"), usage.localOnlyBytes,
                "settings-attachments-stored"),
            row(uiText("settings.attachments.reclaimable", "Reclaimable"), usage.evictableBytes,
                "settings-attachments-reclaimable")};
}

QString AttachmentsPaneModel::limitLabel() const {
    return uiText("settings.attachments.limit", "Cache limit");
}

QStringList AttachmentsPaneModel::limitOptions() const {
    QStringList options;
    for (const qint64 bytes : limits)
        options.append(ByteCountText::of(bytes));
    return options;
}

int AttachmentsPaneModel::selectedLimit() const {
    // The budget must equal an option to the byte: 262144000 gives 0, while 262144001 gives -1 and
    // no option is selected.
    for (size_t i = 0; i < limits.size(); ++i)
        if (limits[i] == settings_.budgetBytes())
            return int(i);
    return -1;
}

void AttachmentsPaneModel::chooseLimit(int option) {
    // Valid positions are 0 to 4. The check precedes the cast to size_t, which would turn -1 into
    // a huge index.
    if (option < 0 || option >= int(limits.size()))
        return;
    // The order matters: the cache pass takes no limit argument, so the new budget must be in the
    // settings before it starts. Without a store, this write is all that happens.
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

QString AttachmentsPaneModel::limitFooter() const {
    return uiText("settings.attachments.limitHint",
                  "Cached files are downloaded again when you need them. Pinned "
                  "files and files waiting to upload do not count against the "
                  "limit.");
}

QString AttachmentsPaneModel::prefetchLabel() const {
    return uiText("settings.attachments.prefetch", "Download attachments before they are opened");
}

// Without an account the stored preference stays as it is, for switching off as well as on.
void AttachmentsPaneModel::setPrefetch(bool on) {
    // Only an account's attachments can be fetched ahead.
    if (!canDownload())
        return;
    settings_.setPrefetchEnabled(on);
}

QString AttachmentsPaneModel::downloadAllTitle() const {
    return uiText("settings.attachments.downloadAll", "Download All Attachments");
}

QString AttachmentsPaneModel::clearTitle() const {
    return uiText("settings.attachments.clear", "Clear Cache Now");
}

} // namespace vorlenk

#include "moc_AttachmentsPaneModel.cpp"
