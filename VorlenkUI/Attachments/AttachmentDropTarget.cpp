#include "VorlenkUI/Attachments/AttachmentDropTarget.h"

namespace vorlenk {

AttachmentDropTarget::AttachmentDropTarget(AttachmentOwner owner, Attach attach, QObject* parent)
    : QObject(parent), owner_(std::move(owner)), attach_(std::move(attach)) {}

bool AttachmentDropTarget::enter(const QList<QUrl>& urls) {
    const bool taken = !localFiles(urls).isEmpty();
    setTargeted(taken);
    return taken;
}

void AttachmentDropTarget::leave() {
    setTargeted(false);
}

bool AttachmentDropTarget::drop(const QList<QUrl>& urls) {
    setTargeted(false);
    if (attach_)
        attach_(localFiles(urls), owner_);
    return true;
}

QList<QUrl> AttachmentDropTarget::localFiles(const QList<QUrl>& urls) {
    QList<QUrl> files;
    for (const QUrl& url : urls)
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
            files << url;
    return files;
}

void AttachmentDropTarget::setTargeted(bool targeted) {
    if (isTargeted_ == targeted)
        return;
    isTargeted_ = targeted;
    emit isTargetedChanged();
}

} // namespace vorlenk

#include "moc_AttachmentDropTarget.cpp"
