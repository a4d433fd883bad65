#include "VorlenkUI/Attachments/AttachmentTransferSheetModel.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

AttachmentTransferSheetModel::AttachmentTransferSheetModel(AttachmentsStore* attachments, QObject* parent)
    : QObject(parent), attachments_(attachments) {
    if (attachments_)
        connect(attachments_, &AttachmentsStore::transferChanged, this,
                &AttachmentTransferSheetModel::changed);
}

bool AttachmentTransferSheetModel::isPresented() const {
    return attachments_ && attachments_->transfer().has_value();
}

QString AttachmentTransferSheetModel::title() const {
    return uiText("attachment.transfer.title", "Downloading attachments");
}

double AttachmentTransferSheetModel::barTotal(qint64 total) {
    return double(std::max<qint64>(total, 1));
}

QString AttachmentTransferSheetModel::count(qint64 completed, qint64 total) {
    return uiText("attachment.transfer.count", "%1$lld of %2$lld")
        .replace(QStringLiteral("%1$lld"), QString::number(completed))
        .replace(QStringLiteral("%2$lld"), QString::number(total));
}

double AttachmentTransferSheetModel::progressValue() const {
    return isPresented() ? double(attachments_->transfer()->completed) : 0.0;
}

double AttachmentTransferSheetModel::progressTotal() const {
    return barTotal(isPresented() ? attachments_->transfer()->total : 0);
}

QString AttachmentTransferSheetModel::filename() const {
    return isPresented() ? attachments_->transfer()->filename : QString();
}

QString AttachmentTransferSheetModel::countText() const {
    if (!isPresented())
        return {};
    return count(attachments_->transfer()->completed, attachments_->transfer()->total);
}

QString AttachmentTransferSheetModel::cancelTitle() const {
    return uiText("dialog.cancel", "Cancel");
}

bool AttachmentTransferSheetModel::reduceMotion() const {
    return DisplayAccessibility::current().reduceMotion;
}

void AttachmentTransferSheetModel::cancel() {
    if (attachments_)
        attachments_->cancelTransfer();
}

} // namespace vorlenk

#include "moc_AttachmentTransferSheetModel.cpp"
