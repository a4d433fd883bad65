#pragma once

#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CollectionCommands;
class CommandContext;

// What the Collections view's content column shows over the collection's task list: with nothing
// selected (or the selected collection gone), "No Collection Selected" and no list; with a collection
// whose rules this version cannot read, the unsupported note; with no rules, the no-rules note and its
// "Edit Collection…" button; with no task in any section, the no-matches note; else nothing over the
// list. The collection is read afresh on every change, never kept. Main thread only.
class CollectionsContentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // A collection is shown: the list is there (under any note).
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
    // "noSelection", "unsupported", "noRules", "noTasks", or "" for no note.
    Q_PROPERTY(QString emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyIdentifier READ emptyIdentifier NOTIFY changed)
    // Only the no-rules note offers "Edit Collection…".
    Q_PROPERTY(bool showsEditButton READ showsEditButton NOTIFY changed)
    Q_PROPERTY(QString editTitle READ editTitle CONSTANT)

public:
    enum class Empty { none, noSelection, unsupported, noRules, noTasks };

    CollectionsContentView(CommandContext& context, CollectionCommands& collections,
                           NavigationSelection& selection, NavigationFolds& folds, QObject* parent = nullptr);

    bool shown() const { return selection_.shownView() == AppView::collections; }
    // The selected collection, when the workspace still has it.
    std::optional<TaskCollection> collection() const;
    bool hasList() const { return collection().has_value(); }
    Empty empty() const;
    QString emptyState() const;
    QString emptyTitle() const;
    QString emptyHint() const;
    QString emptySymbol() const;
    QString emptyIdentifier() const;
    bool showsEditButton() const { return empty() == Empty::noRules; }
    static QString editTitle();

    // The no-rules note's button: opens the editor on the shown collection while it still exists.
    Q_INVOKABLE void editShown();

signals:
    void changed();

private:
    CommandContext& context_;
    CollectionCommands& collections_;
    NavigationSelection& selection_;
    NavigationFolds& folds_;
};

} // namespace vorlenk
