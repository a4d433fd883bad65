/*
 * Follows a tag drag from begin() through enter() and exit() to drop() or cancel(), with the
 * payload and the current target kept in the DragSession and not here. Every question about a
 * target is answered from that session and the store's current tree through TagDropRules, so
 * highlight, entry and drop obey the same rule. Signals from the session and the store raise a
 * version number that bindings can depend on.
 */
#include "VorlenkUI/Tags/TagOutlineDrops.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Tags/TagDropRules.h"

namespace vorlenk {

TagOutlineDrops::TagOutlineDrops(CommandContext& context, TagCommands& tags, DragSession& session,
                                 QObject* parent)
    : QObject(parent), context_(context), tags_(tags), session_(session) {
    const auto bump = [this] {
        // Raised before the signal, so a binding that reads it in response finds a new value.
        ++version_;
        emit changed();
    };
    connect(&session_, &DragSession::tagDragChanged, this, bump);
    // A tag removed or moved meanwhile changes what each target can take.
    connect(&context_.store(), &WorkspaceStore::tagTreeChanged, this, bump);
}

TagDropTarget TagOutlineDrops::target(const QString& name) {
    return name.isEmpty() ? TagDropTarget::root() : TagDropTarget::under(ID<Tag>(name));
}

bool TagOutlineDrops::enabled(const QString& name) const {
    const TagDropTarget place = target(name);
    return place.isRoot() ? TagDropRules::canMoveToRoot(session_.tagPayload(), context_.store())
                          : TagDropRules::canDropOn(session_.tagPayload(), *place.tag, context_.store());
}

bool TagOutlineDrops::rootTargeted() const {
    // enabled() is asked again because a tree change during the drag can rule out a target that
    // was already entered.
    return session_.tagTarget() == TagDropTarget::root() && enabled(QString());
}

bool TagOutlineDrops::highlighted(const QString& tagId) const {
    // target() reads an empty text as the top level, so without the first test a row with no
    // identifier would light up together with the root.
    return !tagId.isEmpty() && session_.tagTarget() == target(tagId) && enabled(tagId);
}

TagRootDropTarget::Style TagOutlineDrops::style(const QString& name) {
    // Every name other than "strip" gets the outline style.
    return name == u"strip" ? TagRootDropTarget::Style::strip : TagRootDropTarget::Style::outline;
}

QColor TagOutlineDrops::rootBackground(const QString& name, const QColor& accent) const {
    return TagRootDropTarget::background(style(name), rootTargeted(), accent);
}

bool TagOutlineDrops::rootFramed(const QString& name) const {
    return TagRootDropTarget::framed(style(name), rootTargeted());
}

void TagOutlineDrops::begin(const QString& tagId, const QString& name) {
    session_.beginTagDrag(TagDragPayload{ID<Tag>(tagId), name});
}

bool TagOutlineDrops::enter(const QString& name) {
    // A refusal leaves the session's target as it was.
    if (!enabled(name))
        return false;
    session_.setTagTarget(target(name));
    return true;
}

void TagOutlineDrops::exit(const QString& name) {
    // Another target may already have taken the pointer.
    if (session_.tagTarget() == target(name))
        session_.setTagTarget(std::nullopt);
}

bool TagOutlineDrops::drop(const QString& name) {
    const std::optional<TagDragPayload> payload = session_.tagPayload();
    // Settled before the move, which can change the answer: once a tag has landed at the top level
    // it has no parent, and enabled() would then refuse that same target.
    const bool lands = payload && enabled(name) && session_.tagTarget() == target(name);
    // The target's tag is empty for the top level, which asks for no parent.
    if (lands)
        tags_.setTagParent(payload->tagId, target(name).tag);
    session_.endDrag();
    return lands;
}

void TagOutlineDrops::cancel() {
    session_.endDrag();
}

} // namespace vorlenk

#include "moc_TagOutlineDrops.cpp"
