#pragma once

#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

// Takes files dragged from other applications onto a view and attaches them to one task or project. It
// takes drags that carry local files only (a text snippet or a web link is turned away), shows its
// outline while such a drag hovers, and hands every dropped file to the attach operation in drop order,
// in one call, also when it carried none. Without an attach operation a drop is taken and
// ignored. Main thread only.
class AttachmentDropTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AttachmentViews")
    Q_PROPERTY(bool isTargeted READ isTargeted NOTIFY isTargetedChanged)

public:
    using Attach = std::function<void(const QList<QUrl>&, const AttachmentOwner&)>;

    AttachmentDropTarget(AttachmentOwner owner, Attach attach, QObject* parent = nullptr);

    const AttachmentOwner& owner() const { return owner_; }
    bool isTargeted() const { return isTargeted_; }

    // A drag came over the view carrying these links: whether it is taken (it holds a local file).
    Q_INVOKABLE bool enter(const QList<QUrl>& urls);
    // The drag left without dropping.
    Q_INVOKABLE void leave();
    // The drag was dropped: the local files among the links are attached. Always reports it taken.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);

    // The local files among a drag's links, in order; a web link or anything else is skipped.
    static QList<QUrl> localFiles(const QList<QUrl>& urls);

signals:
    void isTargetedChanged();

private:
    void setTargeted(bool targeted);

    AttachmentOwner owner_;
    Attach attach_;
    bool isTargeted_ = false;
};

} // namespace vorlenk
