#include "VorlenkUI/Attachments/AttachmentTransferSheet.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

AttachmentTransferSheet::AttachmentTransferSheet(AttachmentsStore* attachments, QObject* parent)
    : QObject(parent), attachments_(attachments) {
    if (attachments_)
        connect(attachments_, &AttachmentsStore::transferChanged, this, &AttachmentTransferSheet::changed);
}

bool AttachmentTransferSheet::isPresented() const {
    return attachments_ && attachments_->transfer().has_value();
}

QString AttachmentTransferSheet::title() const {
    return uiText("attachment.transfer.title", "Downloading attachments");
}

double AttachmentTransferSheet::barTotal(qint64 total) {
    return double(std::max<qint64>(total, 1));
}

QString AttachmentTransferSheet::count(qint64 completed, qint64 total) {
    return uiText("attachment.transfer.count", "%1$lld of %2$lld")
        .replace(QStringLiteral("%1$lld"), QString::number(completed))
        .replace(QStringLiteral("%2$lld"), QString::number(total));
}

double AttachmentTransferSheet::progressValue() const {
    return isPresented() ? double(attachments_->transfer()->completed) : 0.0;
}

double AttachmentTransferSheet::progressTotal() const {
    return barTotal(isPresented() ? attachments_->transfer()->total : 0);
}

QString AttachmentTransferSheet::filename() const {
    return isPresented() ? attachments_->transfer()->filename : QString();
}

QString AttachmentTransferSheet::countText() const {
    if (!isPresented())
        return {};
    return count(attachments_->transfer()->completed, attachments_->transfer()->total);
}

QString AttachmentTransferSheet::cancelTitle() const {
    return uiText("dialog.cancel", "Cancel");
}

bool AttachmentTransferSheet::reduceMotion() const {
    return DisplayAccessibility::current().reduceMotion;
}

void AttachmentTransferSheet::cancel() {
    if (attachments_)
        attachments_->cancelTransfer();
}

} // namespace vorlenk
