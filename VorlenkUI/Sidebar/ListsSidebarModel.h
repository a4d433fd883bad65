#pragma once

#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/Keys/TypeAhead.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Sidebar/AreaCueChoices.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/Sidebar/Drops/SidebarDropBands.h"
#include "VorlenkUI/Sidebar/SidebarFilterFieldModel.h"
#include "VorlenkUI/Sidebar/SidebarListModel.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class WorkspaceActions;
class WorkspaceStore;

// The Lists sidebar of a window, as its view sees it: the rows (kept up to date with the workspace, the
// selection, folding, focus and the filter), and every action of a row — selection, double-click, inline
// rename, disclosure, area focus, menus, drops, the filter field, the cue picker and Delete. Rows are
// named by their key. Data changes only through the command layer, window state only through the
// window's navigation topics. Main thread only.
class ListsSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::SidebarListModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(vorlenk::DragSession* drag READ dragSession CONSTANT)
    Q_PROPERTY(vorlenk::SidebarFilterFieldModel* filterField READ filterField CONSTANT)
    Q_PROPERTY(vorlenk::AreaCueChoices* cues READ cues CONSTANT)
    Q_PROPERTY(QString noAreaTarget READ noAreaTarget NOTIFY bandChanged)
    Q_PROPERTY(bool bandTargeted READ bandTargeted NOTIFY bandChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(double dropOverhang READ dropOverhang CONSTANT)
    Q_PROPERTY(QString pageDragKey READ pageDragKey NOTIFY pageDragChanged)
    Q_PROPERTY(QString pageDragMark READ pageDragMark NOTIFY pageDragChanged)
    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (the window moved the column here).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)

public:
    ListsSidebarModel(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
                      NavigationFolds& folds, WorkspaceActions& actions, QObject* parent = nullptr);

    SidebarListModel& rows() { return rows_; }
    SidebarListModel* rowsModel() { return &rows_; }
    DragSession& drag() { return drag_; }
    DragSession* dragSession() { return &drag_; }
    SidebarFilterFieldModel* filterField() { return &filter_; }
    const std::optional<QString>& filter() const { return filter_.filter(); }
    void setFilter(std::optional<QString> text) { filter_.setFilter(std::move(text)); }
    // The cue picker of an area row or heading, for the area of the row named by its key.
    AreaCueChoices* cues() { return &cues_; }
    QString noAreaTarget() const;
    bool bandTargeted() const;
    // Every fixed text of the sidebar's view, by name.
    QVariantMap texts() const;
    // A row's wash behind its content: the drop highlight while it takes what is dragged over it, else
    // for a selected row the accent, strong while the window is active and the sidebar has the keyboard,
    // faint otherwise, both stronger with increased contrast; clear for other rows.
    Q_INVOKABLE QColor washColor(bool selected, bool dropTargeted, bool windowActive, bool sidebarFocused,
                                 bool increasedContrast, const QColor& accent) const;
    // How far a project row's drop area reaches beyond the row at the density of the window.
    double dropOverhang() const { return SidebarDropBands::overhang(currentRowDensity()); }
    // Rebuilds the rows from the stores; the model keeps rows that stay.
    void refresh();
    ColumnFocus* columnFocus() { return &focus_; }

    // A click: selects the row's page (a second click on the selected row changes nothing). The band and
    // gaps, and project rows while projects are being picked, are not selectable.
    Q_INVOKABLE void select(const QString& key);
    // Double-click: Today and the plan in the Today slot trade places; projects and areas start renaming;
    // other lists do nothing.
    Q_INVOKABLE void activate(const QString& key);
    // The rename field losing focus while its row is still being renamed.
    Q_INVOKABLE void commitRename(const QString& key, const QString& text);
    // Return in the rename field: the name is kept, and when the row is the page on show (a project just
    // made by New Project, say) the keyboard goes on to that page, where Space adds its first task.
    Q_INVOKABLE void submitRename(const QString& key, const QString& text);
    // Escape in the rename field: the stored name stays (an untitled one gets its placeholder).
    Q_INVOKABLE void cancelRename();
    // A key-down the window's content did not use, while a rename may have begun and its field not yet
    // taken the keyboard; true when the rename took it (see TypeAhead).
    bool typeAhead(int key, const QString& text);
    // The row's rename field took the keyboard: the name typed ahead for it, empty when none was; a Return
    // or Escape typed ahead ends the rename right after.
    Q_INVOKABLE QString renameFieldFocused(const QString& key);
    // The disclosure chevron; with `allAreas` (Alt held) all areas fold or unfold together.
    Q_INVOKABLE void toggleArea(const QString& key, bool allAreas);
    // The chevron's named action: all areas take the opposite of this area's state.
    Q_INVOKABLE void setAllAreasLike(const QString& key);
    // Control-click on an area row or the focus heading.
    Q_INVOKABLE void toggleFocus(const QString& key);
    Q_INVOKABLE void exitFocus();
    // The row's context menu, built now; empty for rows without one.
    Q_INVOKABLE QVariantList menu(const QString& key) const;
    Q_INVOKABLE void runMenu(const QString& key, const QString& command);
    // The platform's Delete while the sidebar has the keyboard.
    Q_INVOKABLE void deleteSelected();

    // Drags. A project row starts a drag of its project; tasks come from the page.
    Q_INVOKABLE void startProjectDrag(const QString& key);
    Q_INVOKABLE void startTaskDrag(const QStringList& taskIds);
    Q_INVOKABLE void endDrag();
    // Whether the row takes what is dragged now: list rows tasks only, area rows both, the band projects.
    Q_INVOKABLE bool accepts(const QString& key) const;
    // The pointer over a list or area row, or the band ("band"), or leaving it.
    Q_INVOKABLE void hover(const QString& key);
    Q_INVOKABLE void leave(const QString& key);
    // Over a project row at `y` of its extended drop area `height` high: "top", "bottom" or "" (the
    // middle band for tasks, or no place for projects). A task drag in the middle targets the project.
    Q_INVOKABLE QString trackProjectRow(const QString& key, double y, double height);
    Q_INVOKABLE void leaveProjectRow(const QString& key);
    // Drops; true only when the drop did something.
    Q_INVOKABLE bool dropOnRow(const QString& key);
    Q_INVOKABLE bool dropOnProjectRow(const QString& key, double y, double height);
    Q_INVOKABLE bool dropOnPromoteGap(const QString& key);
    // Areas moved by dragging their rows while no filter is typed: the area to the position of another.
    Q_INVOKABLE bool moveArea(const QString& key, const QString& beforeKey);

    // Rows of a page dragged over the sidebar. The page steers the drag by pointer position, so no drop
    // event reaches the rows: the page names the row under the pointer and where on it the pointer is
    // (`y` from the row's top, `height` the row's own height) and the sidebar decides the rest.
    // Starting holds the page's tasks as the drag's payload, in the order given.
    Q_INVOKABLE void beginPageDrag(const QStringList& taskIds);
    // The pointer over a row ("" over none): the mark the row shows, "into" (the row takes the tasks),
    // "top" or "bottom" (a project row's edge band, which promotes the task beside the project), or ""
    // (the row refuses them). A project row's bands reach `dropOverhang` beyond the row.
    Q_INVOKABLE QString trackPageDrag(const QString& key, double y, double height);
    // Letting go over a row; true only when the drop did something. The drag ends either way.
    Q_INVOKABLE bool dropPageDrag(const QString& key, double y, double height);
    // The drag left the sidebar, or was cancelled: no mark, and for a cancel no payload either.
    Q_INVOKABLE void leavePageDrag();
    Q_INVOKABLE void cancelPageDrag();
    // The row under a page drag and its mark, as `trackPageDrag` last answered.
    QString pageDragKey() const { return pageDragKey_; }
    QString pageDragMark() const { return pageDragMark_; }

    // A drop of drag data from outside the window on a row ("band" for the band): the identifiers are read
    // from the data and dropped as if dragged here; data that cannot be read is logged and changes nothing.
    bool dropFromOutside(const QString& key, double y, double height, const QMimeData* data);
    // The view's form: the texts of the two drag types (empty when the drag does not offer one).
    Q_INVOKABLE bool dropFromOutside(const QString& key, double y, double height, const QString& projects,
                                     const QString& tasks);

    // The one drop handler: dragged projects go to the project drop, dragged tasks to the task drop.
    bool handleDrop(const DropTarget& target);
    // Promotes the dragged task to a new project at `index` among the group's projects; true when it did.
    bool promoteDraggedTask(qsizetype index, const std::vector<Project>& group,
                            const std::optional<ID<Area>>& area);

signals:
    void bandChanged();
    // The row's cue picker should open.
    void cuePickerRequested(const QString& key);
    void pageDragChanged();

private:
    std::optional<ID<Area>> areaOf(const QString& key) const;
    std::optional<Area> liveArea(const QString& key) const;
    std::vector<Project> group(const SidebarRow& row) const;
    void setPageDrag(const QString& key, const QString& mark);

    WorkspaceStore& store_;
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    NavigationFolds& folds_;
    WorkspaceActions& actions_;
    SidebarListModel rows_;
    DragSession drag_;
    SidebarFilterFieldModel filter_;
    AreaCueChoices cues_;
    ColumnFocus focus_{selection_, editor_, ViewPage{AppView::lists, std::nullopt}, KeyboardColumn::sidebar};
    QString pageDragKey_;
    QString pageDragMark_;
    TypeAhead<SidebarItem> typeAhead_;
};

} // namespace vorlenk
