#pragma once

#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>

namespace vorlenk {

class SidebarItemCommands;
class WorkspaceStore;

// The alert a touch layout shows to name a project, area or tag: a new one being created, or one being
// renamed. A pending new item comes first, whatever is being renamed. Renaming a list, a collection or
// a plan never presents it. The draft starts with the current name of what is renamed (empty for a new
// item) and keeps its last text between alerts until the next change fills or empties it. Save hands
// the draft to the command layer, which trims it and decides; Cancel drops a new item and ends a rename
// keeping the name. The desktop window renames inline in the sidebar and does not present it.
// Main thread only.
class RenameAlert : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool presented READ presented NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)

public:
    RenameAlert(SidebarItemCommands& items, const WorkspaceStore& store, NavigationSelection& selection,
                QObject* parent = nullptr);

    bool presented() const;
    QString title() const;
    QString placeholder() const;
    const QString& draft() const { return draft_; }
    void setDraft(const QString& draft);
    QString saveTitle() const;
    QString cancelTitle() const;

    Q_INVOKABLE void save();
    // Also what the alert's presentation switching off runs: it acts only on a state still present.
    Q_INVOKABLE void cancel();

signals:
    void changed();
    void draftChanged();

private:
    void renamingChanged();
    void pendingChanged();
    // The item being renamed when the alert serves it (a project, an area or a tag).
    std::optional<SidebarItem> servedRename() const;

    SidebarItemCommands& items_;
    const WorkspaceStore& store_;
    NavigationSelection& selection_;
    QString draft_;
};

} // namespace vorlenk
