#pragma once

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Tags/TagsStore.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// What the Tags view's content column shows besides the tag's task list: with no tag selected (or the
// selected one gone), "No Tag Selected" and no list; with a tag whose list has no row in any section, the
// list stays with the tag's name and "Nothing carries this tag yet." over it. The tag is read afresh on
// every change, never kept. Main thread only.
class TagsContentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The selected tag exists: the list is shown.
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
    // The overlay: "noSelection", "noTasks" or "" for none.
    Q_PROPERTY(QString emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed)
    Q_PROPERTY(QString emptyIdentifier READ emptyIdentifier NOTIFY changed)

public:
    enum class Empty { none, noSelection, noTasks };

    // The tag is read from the workspace the Tags store reads: the Tags page's own copy when pages are kept.
    TagsContentView(CommandContext& actions, TagsStore& tags, QObject* parent = nullptr);

    bool shown() const { return selection_.shownView() == AppView::tags; }
    std::optional<Tag> tag() const;
    bool hasList() const { return tag().has_value(); }
    Empty empty() const;
    QString emptyState() const;
    QString emptyTitle() const;
    QString emptyHint() const;
    QString emptyIdentifier() const;

signals:
    void changed();

private:
    CommandContext& actions_;
    TagsStore& tags_;
    NavigationSelection& selection_;
    NavigationFolds& folds_;
};

} // namespace vorlenk
