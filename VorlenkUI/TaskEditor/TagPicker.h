#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class CommandContext;
class TagCommands;

// The tag popover's content: the tags every target carries as removable chips, every other tag that
// matches the search as a chip that adds it, and a row that creates a tag of the typed name when no tag
// has it. Arrow keys move a highlight over the candidates and the create row (wrapping), Return takes
// it, Escape closes the window's popover. Everything shown is read afresh from the store; every change
// goes through the command layer with all the popover's targets. Main thread only.
class TagPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor bar or the window")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(QVariantList sharedChips READ sharedChips NOTIFY contentChanged)
    Q_PROPERTY(QVariantList candidateChips READ candidateChips NOTIFY contentChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY contentChanged)
    Q_PROPERTY(QString createTitle READ createTitle NOTIFY contentChanged)
    Q_PROPERTY(QString searchTitle READ searchTitle CONSTANT)
    Q_PROPERTY(QString searchLabel READ searchLabel CONSTANT)

public:
    // What the chips are drawn on: the window's own popover follows the window's palette, the editor's
    // picker surface is always dark.
    enum class Ground { window, darkSurface };

    TagPicker(CommandContext& context, TagCommands& tags, std::vector<ID<TaskItem>> targetIds,
              Ground ground = Ground::window, QObject* parent = nullptr);

    const QString& query() const { return query_; }
    // Any change of the query brings the highlight back to the first row.
    void setQuery(const QString& query);
    int highlighted() const { return highlighted_; }

    std::vector<TaskItem> targets() const;
    // In the store's name order.
    std::vector<Tag> sharedTags() const;
    std::vector<Tag> candidates() const;
    QString trimmedQuery() const;
    bool canCreate() const;
    // Candidates, plus the create row when there is one.
    int rowCount() const;
    QString createTitle() const;
    static QString searchTitle();
    static QString searchLabel();
    QVariantList sharedChips() const;
    QVariantList candidateChips() const;

    // Up (−1) and Down (+1).
    Q_INVOKABLE void move(int step);
    // Return in the search field.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void pickCandidate(int index);
    Q_INVOKABLE void create();
    Q_INVOKABLE void removeShared(const QString& tagId);
    // Escape: closes the window's popover.
    Q_INVOKABLE void cancel();

    // The store published a new snapshot.
    void storeChanged() { emit contentChanged(); }

signals:
    void queryChanged();
    void highlightedChanged();
    void contentChanged();

private:
    void setHighlighted(int index);

    QVariantMap chip(const Tag& tag, bool removable) const;

    CommandContext& context_;
    TagCommands& tags_;
    std::vector<ID<TaskItem>> targetIds_;
    Ground ground_;
    QString query_;
    int highlighted_ = 0;
};

} // namespace vorlenk
