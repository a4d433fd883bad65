#include "VorlenkUI/Tags/TagShortcutLeaderSection.h"

#include "Platform/Text/TextBlanks.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Design/Type/FontSpec.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPointer>

namespace vorlenk {

TagShortcutLeaderSection::TagShortcutLeaderSection(TagShortcutStore& store, QObject* parent)
    : QObject(parent), store_(store), draft_(store.leaderText()) {
    // A leader from the server or a save shows unless the user is typing.
    connect(&store_, &TagShortcutStore::leaderChanged, this, [this] {
        if (focused_)
            return;
        draft_ = store_.leaderText();
        emit changed();
    });
}

QString TagShortcutLeaderSection::header() const {
    return uiText("settings.tagShortcuts", "Tag Shortcuts");
}

QString TagShortcutLeaderSection::label() const {
    return uiText("settings.tagShortcutLeader", "Tag shortcut leader");
}

QString TagShortcutLeaderSection::placeholder() const {
    return uiText("tagShortcut.placeholder", "None");
}

QString TagShortcutLeaderSection::footer() const {
    return uiText(
        "settings.tagShortcutLeader.hint",
        "Give a tag a shortcut key in its colour popover, then type it with tasks selected to add or "
        "remove the tag. A leader such as ; is typed first, so tag keys can use letters the app "
        "already binds. Press it twice to open the tag picker on the selected task. Shared with your "
        "account.");
}

QFont TagShortcutLeaderSection::messageFont() {
    return FontSpec::style(TextStyle::caption).toPixelFont();
}

void TagShortcutLeaderSection::sectionShown() {
    focused_ = false;
    const QString leader = store_.leaderText();
    if (leader == draft_)
        return;
    draft_ = leader;
    emit changed();
}

QString TagShortcutLeaderSection::edit(const QString& text) {
    draft_ = text.toLower();
    message_.reset();
    emit changed();
    return draft_;
}

void TagShortcutLeaderSection::setFocused(bool focused) {
    focused_ = focused;
}

QCoro::Task<> TagShortcutLeaderSection::commit() {
    const QString typed = trimmedSpacesAndTabs(draft_).toString();
    const std::optional<QString> proposal = typed.isEmpty() ? std::nullopt : std::optional(typed);
    if (proposal == store_.leader())
        co_return;
    if (std::optional<QString> refused = store_.refusalForLeader(proposal)) {
        message_ = std::move(refused);
        emit changed();
        co_return;
    }
    const QPointer<TagShortcutLeaderSection> self(this);
    try {
        co_await store_.setLeader(proposal);
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        self->draft_ = self->store_.leaderText();
        self->message_ = QString(uiText("tagShortcut.leaderSaveFailed", "The leader could not be saved. %@"))
                             .replace(QStringLiteral("%@"), userMessage(error));
        emit self->changed();
    }
}

} // namespace vorlenk

#include "moc_TagShortcutLeaderSection.cpp"
