#include "VorlenkUI/Settings/AttachmentsPane.h"

#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Model/ByteCountText.h"

#include <QVariantMap>

namespace vorlenk {

AttachmentsPane::AttachmentsPane(AttachmentCacheSettingsStore& settings, std::function<bool()> canDownload,
                                 QObject* parent)
    : QObject(parent), settings_(settings), canDownload_(std::move(canDownload)) {
    connect(&settings_, &AttachmentCacheSettingsStore::budgetBytesChanged, this, &AttachmentsPane::changed);
    connect(&settings_, &AttachmentCacheSettingsStore::prefetchEnabledChanged, this,
            &AttachmentsPane::changed);
}

QString AttachmentsPane::storageHeader() const {
    return uiText("settings.attachments.usage", "Storage");
}

QString AttachmentsPane::storageFooter() const {
    return uiText("settings.attachments.usageHint", "Files attached without an account are stored here only "
                                                    "\u2014 they are never deleted to save space.");
}

QVariantList AttachmentsPane::storageRows() const {
    const auto row = [](QString label, const char* id) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), ByteCountText::of(0)},
                           {QStringLiteral("id"), QString::fromLatin1(id)}};
    };
    return {
        row(uiText("settings.attachments.total.mac", "On this computer"), "settings-attachments-total"),
        row(uiText("settings.attachments.stored", "Stored here only"), "settings-attachments-stored"),
        row(uiText("settings.attachments.reclaimable", "Reclaimable"), "settings-attachments-reclaimable")};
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
    for (size_t i = 0; i < limits.size(); ++i)
        if (limits[i] == settings_.budgetBytes())
            return int(i);
    return -1;
}

void AttachmentsPane::chooseLimit(int option) {
    if (option < 0 || option >= int(limits.size()))
        return;
    settings_.setBudgetBytes(limits[size_t(option)]);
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
