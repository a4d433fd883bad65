#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QSet>
#include <optional>

namespace vorlenk {

// The Tags page's own state in one window: whose colour picker is open, which mirror rows are open, and
// the outline's arrow keys (Up and Down move the selection, Left folds or steps to the parent, Right
// unfolds). Selection and the unfolding of real tags live in the window's navigation, which keeps them;
// nothing here is kept. Setters notify only on a real change. Main thread only.
class TagsStore : public QObject {
    Q_OBJECT
    // The tag's id text, empty while no picker is open.
    Q_PROPERTY(
        QString colourPickerTag READ colourPickerTag WRITE setColourPickerTag NOTIFY colourPickerTagIdChanged)

public:
    TagsStore(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
              NavigationFolds& folds, QObject* parent = nullptr);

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
    // The window's selection, editor and folds, which the page's own models follow.
    NavigationSelection& navigationSelection() const { return selection_; }
    EditorNavigation& editorNavigation() const { return editor_; }
    NavigationFolds& navigationFolds() const { return folds_; }

    // The mirror and echo rows open on their own, by row key; forgotten at the next launch.
    const QSet<QString>& expandedMirrorKeys() const { return expandedMirrorKeys_; }
    void toggleMirrorRow(const QString& key);

    // Over the real tags as unfolded, mirrors left out. Without a selection among them, Down takes the
    // first and Up the last; otherwise the offset moves it, held at either end.
    Q_INVOKABLE void moveSelection(int offset);
    // Folds an unfolded tag with children, else selects its parent when that is still there.
    Q_INVOKABLE bool collapseSelection();
    // Unfolds a folded tag with children; never moves into them.
    Q_INVOKABLE bool expandSelection();

signals:
    void colourPickerTagIdChanged();
    void expandedMirrorKeysChanged();
    void storeChanged();
    // What the page's tags are read from changed: a new snapshot, tag tree or counts of the store read
    // now, or another store.
    void workspaceChanged();

private:
    void follow(WorkspaceStore& store);

    std::optional<ID<Tag>> colourPickerTagId_;
    WorkspaceStore* store_;
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    NavigationFolds& folds_;
    QSet<QString> expandedMirrorKeys_;
};

} // namespace vorlenk
