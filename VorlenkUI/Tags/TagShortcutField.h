#pragma once

#include "VorlenkUI/Tags/TagShortcutStore.h"
#include "VorlenkUI/Tags/TagsStore.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class TagCommands;

// The shortcut key editor in the colour popover of the tag the tags store has open. The draft is loaded
// from the tag whenever the popover opens for it; typing lower-cases it and clears a refusal. A commit
// (Return, leaving the field, the popover closing) trims spaces and tabs, does nothing when the key is
// the stored one, removes the key when empty, and otherwise saves it through the command layer unless
// the shortcut store refuses it, whose reason then stays under the field until the next edit. Without a
// refusal, the reason a stored key does nothing is shown instead. Main thread only.
class TagShortcutField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString draft READ draft NOTIFY changed)
    // The leader shown before the field; empty for none.
    Q_PROPERTY(QString leader READ leader NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool messageIsRefusal READ messageIsRefusal NOTIFY changed)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString leaderHelp READ leaderHelp CONSTANT)

public:
    TagShortcutField(CommandContext& context, TagCommands& commands, TagShortcutStore& shortcuts,
                     TagsStore& tags, QObject* parent = nullptr);

    const QString& draft() const { return draft_; }
    QString leader() const { return shortcuts_.leaderText(); }
    const std::optional<QString>& refusal() const { return refusal_; }
    QString message() const;
    bool messageIsRefusal() const { return refusal_.has_value(); }
    QString label() const;
    QString placeholder() const;
    QString leaderHelp() const;

    // The text as typed; gives back what the field should show.
    Q_INVOKABLE QString edit(const QString& text);
    Q_INVOKABLE void commit();

signals:
    void changed();

private:
    void load();

    CommandContext& context_;
    TagCommands& commands_;
    TagShortcutStore& shortcuts_;
    TagsStore& tags_;
    std::optional<ID<Tag>> tagId_;
    QString draft_;
    std::optional<QString> refusal_;
};

} // namespace vorlenk
