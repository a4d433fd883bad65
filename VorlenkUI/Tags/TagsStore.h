#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <QObject>
#include <optional>

namespace vorlenk {

// The Tags page's own state in one window: whose colour picker is open, and the outline's arrow keys
// (Up and Down move the selection, Left folds or steps to the parent, Right unfolds). Selection and
// unfolding live in the window's navigation, which keeps them; nothing here is kept. Setters notify only
// on a real change. Main thread only.
class TagsStore : public QObject {
    Q_OBJECT
    // The tag's id text, empty while no picker is open.
    Q_PROPERTY(
        QString colourPickerTag READ colourPickerTag WRITE setColourPickerTag NOTIFY colourPickerTagIdChanged)

public:
    TagsStore(WorkspaceStore& store, NavigationStore& navigation, QObject* parent = nullptr);

    const std::optional<ID<Tag>>& colourPickerTagId() const { return colourPickerTagId_; }
    void setColourPickerTagId(const std::optional<ID<Tag>>& id);
    QString colourPickerTag() const {
        return colourPickerTagId_ ? colourPickerTagId_->rawValue.toString() : QString();
    }
    void setColourPickerTag(const QString& id);

    WorkspaceStore& store() const { return *store_; }
    // The workspace the Tags page is built against (a kept page reads its own copy of it, while edits
    // still go to the live one); the same object again changes nothing.
    void setStore(WorkspaceStore& store);
    NavigationStore& navigation() const { return navigation_; }

    // Over the real tags as unfolded, mirrors left out. Without a selection among them, Down takes the
    // first and Up the last; otherwise the offset moves it, held at either end.
    Q_INVOKABLE void moveSelection(int offset);
    // Folds an unfolded tag with children, else selects its parent when that is still there.
    Q_INVOKABLE bool collapseSelection();
    // Unfolds a folded tag with children; never moves into them.
    Q_INVOKABLE bool expandSelection();

signals:
    void colourPickerTagIdChanged();
    void storeChanged();
    // What the page's tags are read from changed: a new snapshot, tag tree or counts of the store read
    // now, or another store.
    void workspaceChanged();

private:
    void follow(WorkspaceStore& store);

    std::optional<ID<Tag>> colourPickerTagId_;
    WorkspaceStore* store_;
    NavigationStore& navigation_;
};

} // namespace vorlenk
