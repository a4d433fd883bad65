#include "VorlenkUI/Attachments/AttachmentViews.h"

#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include <QQmlEngine>
#include <algorithm>

namespace vorlenk {

AttachmentViews::AttachmentViews(AttachmentsStore* store, AttachmentStrip::Now now, QObject* parent)
    : QObject(parent), now_(std::move(now)) {
    if (!store)
        return;
    store_ = bind(*store);
    for (auto changed : {&AttachmentsStore::attachmentsChanged, &AttachmentsStore::rejectionsChanged,
                         &AttachmentsStore::lastErrorChanged, &AttachmentsStore::thumbnailsChanged,
                         &AttachmentsStore::expiredChanged})
        connect(store, changed, this, &AttachmentViews::refresh);
}

AttachmentStrip::Store AttachmentViews::bind(AttachmentsStore& store) {
    // The store outlives every window and so every strip made here.
    AttachmentsStore* s = &store;
    AttachmentStrip::Store bound;
    bound.attachments = [s](const AttachmentOwner& owner) { return s->attachments(owner); };
    bound.rejections = [s] { return s->rejections(); };
    bound.lastError = [s] { return s->lastError(); };
    bound.thumbnail = [s](const Attachment& a) { return s->thumbnail(a); };
    bound.isExpired = [s](const Attachment& a) { return s->isExpired(a); };
    bound.open = [s](const Attachment& a) { s->open(a); };
    bound.remove = [s](const Attachment& a) { s->remove(a); };
    bound.setPinned = [s](bool pinned, const Attachment& a) { s->setPinned(pinned, a); };
    bound.loadThumbnail = [s](const Attachment& a, double scale) { s->loadThumbnail(a, scale); };
    bound.attachFiles = [s](const QList<QUrl>& urls, const AttachmentOwner& owner) {
        if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value))
            s->startAttachFiles(urls, QStringLiteral("task"), task->id.rawValue);
        else if (const auto* project = std::get_if<AttachmentOwner::Project>(&owner.value))
            s->startAttachFiles(urls, QStringLiteral("project"), project->id.rawValue);
    };
    bound.clearRejections = [s] { s->clearRejections(); };
    bound.dismissError = [s] { s->dismissError(); };
    return bound;
}

AttachmentStrip* AttachmentViews::taskStrip(const QString& taskId, bool showsAttachControl) {
    return strip(AttachmentOwner::task(ID<TaskItem>(taskId)), showsAttachControl);
}

AttachmentStrip* AttachmentViews::projectStrip(const QString& projectId, bool showsAttachControl) {
    return strip(AttachmentOwner::project(ID<Project>(projectId)), showsAttachControl);
}

AttachmentDropTarget* AttachmentViews::taskDropTarget(const QString& taskId) {
    return dropTarget(AttachmentOwner::task(ID<TaskItem>(taskId)));
}

AttachmentDropTarget* AttachmentViews::projectDropTarget(const QString& projectId) {
    return dropTarget(AttachmentOwner::project(ID<Project>(projectId)));
}

AttachmentStrip* AttachmentViews::strip(AttachmentOwner owner, bool showsAttachControl) {
    // The picker is looked up when asked for, so one set after the strip was made still serves it.
    auto pick = [this](std::function<void(std::optional<QList<QUrl>>)> done) {
        if (pickFiles_)
            pickFiles_(std::move(done));
        else
            done(std::nullopt);
    };
    auto* made = new AttachmentStrip(std::move(owner), showsAttachControl, store_, pick, now_, this);
    strips_.emplace_back(made);
    return made;
}

AttachmentDropTarget* AttachmentViews::dropTarget(AttachmentOwner owner) {
    auto* made = new AttachmentDropTarget(std::move(owner), store_.attachFiles, this);
    dropTargets_.emplace_back(made);
    return made;
}

void AttachmentViews::release(QObject* view) {
    if (!view || view->parent() != this)
        return;
    std::erase_if(strips_, [view](const QPointer<AttachmentStrip>& s) { return !s || s == view; });
    std::erase_if(dropTargets_, [view](const QPointer<AttachmentDropTarget>& d) { return !d || d == view; });
    view->deleteLater();
}

std::vector<AttachmentStrip*> AttachmentViews::strips() const {
    std::vector<AttachmentStrip*> live;
    for (const QPointer<AttachmentStrip>& s : strips_)
        if (s)
            live.push_back(s);
    return live;
}

std::vector<AttachmentDropTarget*> AttachmentViews::dropTargets() const {
    std::vector<AttachmentDropTarget*> live;
    for (const QPointer<AttachmentDropTarget>& d : dropTargets_)
        if (d)
            live.push_back(d);
    return live;
}

void AttachmentViews::refresh() {
    for (AttachmentStrip* s : strips())
        s->refresh();
}

AttachmentViews* AttachmentViews::create(QQmlEngine* engine, QJSEngine*) {
    auto* views = qobject_cast<AttachmentViews*>(qvariant_cast<QObject*>(engine->property(engineProperty)));
    if (views)
        QQmlEngine::setObjectOwnership(views, QQmlEngine::CppOwnership);
    return views;
}

} // namespace vorlenk

#include "moc_AttachmentViews.cpp"
