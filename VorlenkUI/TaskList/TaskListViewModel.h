#pragma once

#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/ListMenus/GhostMenu.h"
#include "VorlenkUI/ListMenus/RowMenus.h"
#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/Project/ProjectDetailsHeader.h"
#include "VorlenkUI/TaskList/Project/ProjectHeaderActions.h"
#include "VorlenkUI/TaskList/RowSchedules.h"
#include "VorlenkUI/TaskList/TaskListDrag.h"
#include "VorlenkUI/TaskList/TaskListGestures.h"
#include "VorlenkUI/TaskList/TaskListPatch.h"
#include "VorlenkUI/TaskList/TaskListReader.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>

namespace vorlenk {

class WorkspaceActions;

// The task list of one list page, as its view sees it: the page's lines (updated in place, never reset,
// and read by its reader), its empty hint, its header buttons and menus. The gestures on its rows (the
// ring, the subtask fold, the notes badge, selection, a new task and its title, a header's rename, a
// project's rename from the title) are its `gestures`, its row drags and drops (from other applications
// too) its `drag`: the views call those parts themselves. Nothing here writes data itself. Main thread
// only.
class TaskListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    // What a screen reader calls the list: its title, or its view's name where the page has none (the
    // Tags and Collections views before anything is chosen).
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    // The list's own empty hint: only on pages whose window draws no empty state of its own over them
    // (the Review, Collections and Tags pages say why they are empty themselves).
    Q_PROPERTY(bool showsEmptyHint READ showsEmptyHint NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT FINAL)
    // The page's own icon over the empty hint ("symbol:<name>" or "drawn:<number>").
    Q_PROPERTY(QString emptyGlyph READ emptyGlyph NOTIFY changed FINAL)
    // An area page's details switch: shown on area pages, named "Area Details".
    Q_PROPERTY(bool areaPage READ areaPage NOTIFY changed FINAL)
    Q_PROPERTY(QString areaDetailsLabel READ areaDetailsLabel CONSTANT FINAL)
    Q_PROPERTY(bool projectPage READ projectPage NOTIFY changed FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)
    // A task of the page is open in its inline editor: the rows below follow the card as it grows and
    // shrinks, at once, without easing of their own.
    Q_PROPERTY(bool editorOpen READ editorOpen NOTIFY changed FINAL)
    Q_PROPERTY(int quickMilliseconds READ quickMilliseconds NOTIFY changed FINAL)
    Q_PROPERTY(vorlenk::TaskListGestures* gestures READ gestures CONSTANT FINAL)
    Q_PROPERTY(vorlenk::TaskListDrag* drag READ drag CONSTANT FINAL)
    // The project page's complete or reopen button: its title, help and whether it reopens.
    Q_PROPERTY(QString completeTitle READ completeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString completeHelp READ completeHelp NOTIFY changed FINAL)
    Q_PROPERTY(QString completeIdentifier READ completeIdentifier NOTIFY changed FINAL)
    // Its fill, pressed fill, text and outline, readable on light and dark windows.
    Q_PROPERTY(QColor completeFill READ completeFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor completePressedFill READ completePressedFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor completeInk READ completeInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor completeBorder READ completeBorder NOTIFY changed FINAL)
    // A project page's details header while the window shows it (none otherwise), and its switch.
    Q_PROPERTY(QObject* projectDetails READ projectDetailsObject NOTIFY projectDetailsChanged FINAL)
    // The schedule buttons in the gutter of the task rows.
    Q_PROPERTY(vorlenk::RowSchedules* schedules READ schedules CONSTANT FINAL)
    // The list holds the keyboard as the window's content column: the view reports its focus here and
    // takes the keyboard when this turns true (the window moved the column here, an editor closed).
    Q_PROPERTY(bool keyboardFocused READ keyboardFocused WRITE setKeyboardFocused NOTIFY
                   keyboardFocusedChanged FINAL)
    // The list holds the keyboard with no row of it selected and no editor open: the ring around it is
    // what shows the focus.
    Q_PROPERTY(bool showsFocusRing READ showsFocusRing NOTIFY focusRingChanged FINAL)
    // The row the keyboard acts on, which takes the keyboard within the list so that a screen reader
    // reads it as the arrows move: the selected row the selection last moved to, else the first selected
    // one; empty with nothing selected or while an editor holds the keyboard.
    Q_PROPERTY(QString keyRowId READ keyRowId NOTIFY keyRowChanged FINAL)
    Q_PROPERTY(QString detailsLabel READ detailsLabel CONSTANT FINAL)
    // The area cue the page's wash and bars show; invalid (and `hasAreaCue` false) when it has none.
    Q_PROPERTY(QColor areaCue READ areaCueInk NOTIFY changed FINAL)
    Q_PROPERTY(bool hasAreaCue READ hasAreaCue NOTIFY changed FINAL)
    Q_PROPERTY(double contentMaxWidth READ contentMaxWidth CONSTANT FINAL)
    // Raised on every frame of a subtask fold and when it ends, so the folding rows follow it.
    Q_PROPERTY(int foldFrame READ foldFrame NOTIFY foldFrameChanged FINAL)

public:
    // A page whose sections come from elsewhere than the page's list model (the Forecast): its model, its
    // sections with their calendar events, what a section's header takes when tasks are dropped on it
    // (none: nothing), and whether rows take drops at all. A page with no model of its own given reads
    // the page's list model; without header drops, rows that take no drops leave headers none either.
    struct PageSource {
        std::function<ListModel()> model{};
        std::function<std::vector<AgendaSectionItem>(const std::shared_ptr<const ListModel>&)> items{};
        std::function<std::optional<DropTarget>(const QString& sectionId)> headerDrop{};
        bool rowsAcceptDrops = true;
    };

    TaskListViewModel(ViewPage page, WorkspaceActions& actions, QObject* parent = nullptr);
    // Reads its sections from the source instead.
    TaskListViewModel(ViewPage page, WorkspaceActions& actions, PageSource source, QObject* parent = nullptr);

    const ViewPage& page() const { return page_; }
    QString title() const { return model_->title; }
    QString accessibleName() const;
    TaskListRows& rows() { return rows_; }
    const TaskListRows& rows() const { return rows_; }
    TaskListReader& reader() { return reader_; }
    QObject* rowsObject() { return &rows_; }
    // No section holds a row, collapsed ones counted.
    bool isEmpty() const { return model_->isEmpty() && !hasEvents_; }
    bool showsEmptyHint() const {
        return isEmpty() && page_.view != AppView::review && page_.view != AppView::collections &&
               page_.view != AppView::tags;
    }
    static QString emptyHint();
    QString emptyGlyph() const { return model_->glyph.name(); }
    bool areaPage() const { return !model_->projectId && model_->areaId.has_value(); }
    static QString areaDetailsLabel();
    // Shows or hides the area's details band.
    Q_INVOKABLE void toggleAreaDetails();
    bool projectPage() const { return model_->projectId.has_value(); }
    bool compact() const { return density_ == RowDensity::compact; }
    bool editorOpen() const { return editorOpen_; }
    // The line of the open task's inline editor; -1 while no editor of this list is open.
    int editorRow() const;
    // The page's cue colour: the cue of its area (or its project's area) when that reads as a colour;
    // none on every other page and for a cue that is not a colour.
    std::optional<QColor> areaCueColor() const { return areaCue_; }
    QColor areaCueInk() const { return areaCue_.value_or(QColor()); }
    bool hasAreaCue() const { return areaCue_.has_value(); }
    // The list keeps to this width at the page's leading edge; the wash behind it fills the page.
    static double contentMaxWidth();
    Q_INVOKABLE static double contentWidth(double available);
    int quickMilliseconds() const;
    const ListModel& listModel() const { return *model_; }
    // The list's parts, which the views call themselves: the gestures on its rows and its drags.
    TaskListGestures* gestures() const { return gestures_; }
    TaskListDrag* drag() const { return drag_; }
    QString completeTitle() const { return complete_ ? complete_->title : QString(); }
    QString completeHelp() const { return complete_ ? complete_->help : QString(); }
    QString completeIdentifier() const { return complete_ ? complete_->identifier : QString(); }
    QColor completeFill() const { return completeLook_.fill; }
    QColor completePressedFill() const { return completeLook_.pressedFill; }
    QColor completeInk() const { return completeLook_.ink; }
    QColor completeBorder() const { return completeLook_.border; }
    ProjectDetailsHeader* projectDetails() const { return details_; }
    QObject* projectDetailsObject() const { return details_; }
    static QString detailsLabel();
    RowSchedules* schedules() const { return schedules_; }
    bool keyboardFocused() const { return focus_ && focus_->isFocused(); }
    void setKeyboardFocused(bool focused);
    // The list's view came on screen.
    Q_INVOKABLE void viewShown();

    // Reads the page afresh and applies the difference to the rows. The first showing of a long list
    // draws its leading lines and the rest right after that frame.
    void refresh();
    // The window's calendar events by day and the days they were loaded for (none while events are not
    // shown). The Upcoming page shows those from today through the window's last day under their date
    // sections, none once today has passed that day; the Today page shows today's first, in a block
    // without a header. Other pages ignore them.
    void setCalendarAgenda(std::map<DayDate, std::vector<AgendaRow>> agenda, std::optional<DayRange> days);
    // Rows on one line (the desktop's) or on two; rows take the accessibility layout while the
    // desktop's text is large, whatever this says.
    void setRowLayout(TaskRowLayout layout);
    TaskRowLayout rowLayout() const { return rowLayout_; }
    // A page off screen ignores the window's selection, folds and editor until it is shown again.
    void setActive(bool active);

    // The line holds the task the window reveals (from quick find, a link): it comes into sight even
    // before the list has the keyboard.
    Q_INVOKABLE bool revealsLine(int row) const;
    // The line of that task; -1 when the window reveals none or the list does not show it.
    Q_INVOKABLE int revealedLine() const;
    // A subtask row's presence while its parent folds or unfolds: from 1 to 0 while folding, 0 to 1
    // while unfolding, 1 when no fold moves it. A view passes `foldFrame` as `frame`, which binds it to
    // every frame of the fold.
    Q_INVOKABLE double subtaskFoldProgress(const QString& parentId, int frame = 0) const;
    Q_INVOKABLE static double foldOpacity(double progress);
    Q_INVOKABLE static double foldOffset(double progress);
    int foldFrame() const;
    // The room a drop gap of a subtask drop leaves at its leading edge: one indent step.
    Q_INVOKABLE double gapIndentWidth() const;
    // Whether a two-line row's context and badges fit side by side in the width.
    Q_INVOKABLE bool contextFitsBesideBadges(double available, double contextWidth, double badgesWidth) const;
    // The tint behind a row.
    Q_INVOKABLE QColor selectionFill(bool selected, bool windowActive, const QColor& accent,
                                     const QColor& label) const;
    // Completes the project (asking first while it has open tasks) or reopens a completed one.
    Q_INVOKABLE void completeOrReopenProject();
    // Shows or hides the project page's details header.
    Q_INVOKABLE void toggleProjectDetails();
    // The row at the top of the list as it leaves the screen (its index among the lines), remembered for
    // the page beyond the life of this list.
    Q_INVOKABLE void rememberTopRow(int index);
    // The line to show at the top when the page's list is built again: the remembered row, else the
    // remembered place; 0 when nothing was remembered; -1 while a first frame cut short may still
    // lack the row.
    Q_INVOKABLE int restoreTopIndex() const;
    // Asks whoever hosts the menus for the row's context menu. A task row outside the selection becomes
    // the selection first, so the menu acts on the row it was opened on and shows it selected.
    Q_INVOKABLE void openContextMenu(const QString& rowId);
    // The menu key: the context menu of the first selected row, from the keyboard; false when no row of
    // the list is selected.
    bool openSelectionMenu();
    bool showsFocusRing() const { return focusRing_; }
    const QString& keyRowId() const { return keyRow_; }
    // A click (or Return) on a calendar event row: the page that shows events decides what it opens.
    Q_INVOKABLE void openEvent(const QString& rowId) { emit eventOpened(rowId); }
    // Builds the row's context menu into the window's row menus: a task row's for this page, a header's,
    // a project group header's. False, building nothing, for a line that has no menu (other sections,
    // projects, ghosts, editors, gone rows).
    bool buildContextMenu(const QString& rowId, RowMenus& menus) const;
    // The menu of a projected occurrence row, one per row, made on first asking and remade when the
    // occurrence changed; none for other rows.
    Q_INVOKABLE QObject* ghostMenu(const QString& rowId);

signals:
    void changed();
    void keyboardFocusedChanged();
    void focusRingChanged();
    void keyRowChanged();
    void foldFrameChanged();
    // The rows show a snapshot of the workspace they had not shown before (a drop's move among them).
    void snapshotShown();
    void projectDetailsChanged();
    // A secondary click on a row: the menus' single entry point.
    void contextMenuRequested(const QString& rowId);
    // The menu key asked for the row's menu: it opens at the row rather than under the pointer.
    void selectionMenuRequested(const QString& rowId);
    // Rows not selected before are selected now (by the keys, a click, a new task): the row at `row`
    // is the one to bring into sight.
    void selectionMoved(int row);
    // An inline editor opened on the line at `row`, which comes into sight wherever it lies: a new task
    // goes to the foot of a list that may run far below the window.
    void editorOpened(int row);
    void eventOpened(const QString& rowId);
    // The application's palette changed: the rows' inks follow it.
    void inksChanged();

private:
    const TaskListEntry* entry(const QString& rowId) const;
    TaskListReader::Reading readPage();
    // Brings the rows to the reading, or takes the lines made for it on a worker (`made`), and the
    // page's head, selection and keys along with them.
    void show(TaskListReader::Reading reading, bool made);
    // Lines made on a worker are back.
    void linesMade();
    // The menus of rows gone or changed go.
    void dropGoneGhostMenus();

    ViewPage page_;
    WorkspaceActions& actions_;
    PageSource source_;
    std::shared_ptr<const ListModel> model_ = std::make_shared<const ListModel>();
    TaskListRows rows_;
    TaskListDrag* drag_ = nullptr;
    TaskListGestures* gestures_ = nullptr;
    TaskListReader reader_;
    RowDensity density_ = RowDensity::normal;
    std::optional<QColor> areaCue_{};
    TaskRowLayout rowLayout_ = TaskRowLayout::singleLine;
    bool hasEvents_ = false;
    bool editorOpen_ = false;
    // The task whose open editor the view was last told of.
    std::optional<ID<TaskItem>> announcedEditor_;
    qint64 shownSnapshot_ = -1;
    std::optional<ProjectHeaderActions::CompleteButton> complete_{};
    ProjectHeaderActions::ButtonLook completeLook_{};
    // The list of that identity released in full after its first frame.
    void scheduleFullList(const QString& identity);
    std::optional<QString> scheduled_{};
    bool active_ = true;
    bool stale_ = false;
    std::map<QString, QPointer<GhostMenu>> ghostMenus_;
    ProjectDetailsHeader* details_ = nullptr;
    void followProjectDetails();
    RowSchedules* schedules_ = nullptr;
    ColumnFocus* focus_ = nullptr;
    bool focusRing_ = false;
    void followFocusRing();
    void followSelection(const QSet<QString>& selectedBefore);
    // The first selected line comes into sight, asked for by an undo whose rows were selected already.
    void bringSelectionIntoSight();
    // The row the selection last moved to, kept while it stays selected.
    QString movedTo_;
    bool selectionInSightWanted_ = false;
    QString keyRow_;
    void followKeyRow();
    // The rows nearest the selected lines, below them first, that take the selection when those lines
    // leave the page; none unless the lines are the window's whole selection.
    std::vector<ID<TaskItem>> selectionHeirs(const QSet<QString>& selected) const;
    void passSelectionOn(const std::vector<ID<TaskItem>>& heirs);
};

} // namespace vorlenk
