#pragma once

#include "VorlenkUI/Attachments/AttachmentDropTarget.h"
#include "VorlenkUI/Attachments/AttachmentStrip.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace vorlenk {

// The window's maker of attachment strips and drop targets: a view asks for the strip or drop target of
// its task or project when it comes on screen and hands it back when it goes. Every strip reads the one
// attachments store and is read again whenever the store or the workspace publishes; every drop target
// attaches through it. Without a store every strip is empty and every drop is taken and ignored. The
// file picker is the application's; without one the add control does nothing. Main thread only.
class AttachmentsStore;

class AttachmentViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The store, when given, outlives this object.
    AttachmentViews(AttachmentsStore* store, AttachmentStrip::Now now, QObject* parent = nullptr);

    // What a strip reads of the store and asks of it; the asynchronous operations start and return.
    static AttachmentStrip::Store bind(AttachmentsStore& store);

    void setPickFiles(AttachmentStrip::PickFiles pickFiles) { pickFiles_ = std::move(pickFiles); }

    Q_INVOKABLE vorlenk::AttachmentStrip* taskStrip(const QString& taskId, bool showsAttachControl);
    Q_INVOKABLE vorlenk::AttachmentStrip* projectStrip(const QString& projectId, bool showsAttachControl);
    Q_INVOKABLE vorlenk::AttachmentDropTarget* taskDropTarget(const QString& taskId);
    Q_INVOKABLE vorlenk::AttachmentDropTarget* projectDropTarget(const QString& projectId);
    // The view left the screen: its strip or drop target goes after this turn.
    Q_INVOKABLE void release(QObject* view);

    std::vector<AttachmentStrip*> strips() const;
    std::vector<AttachmentDropTarget*> dropTargets() const;

    // The store or the workspace published: every strip reads again.
    void refresh();

    // Lets the views reach this object as the "AttachmentViews" singleton of "Vorlenk.Attachments": the
    // engine's own instance, set on the engine under `engineProperty`.
    static constexpr const char* engineProperty = "vorlenkAttachmentViews";
    static AttachmentViews* create(QQmlEngine* engine, QJSEngine*);

private:
    AttachmentStrip* strip(AttachmentOwner owner, bool showsAttachControl);
    AttachmentDropTarget* dropTarget(AttachmentOwner owner);

    AttachmentStrip::Store store_;
    AttachmentStrip::Now now_;
    AttachmentStrip::PickFiles pickFiles_;
    std::vector<QPointer<AttachmentStrip>> strips_;
    std::vector<QPointer<AttachmentDropTarget>> dropTargets_;
};

} // namespace vorlenk
