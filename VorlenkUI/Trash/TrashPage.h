#pragma once

#include "VorlenkCore/ReadModel/Trash/TrashListing.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskRows.h"
#include "VorlenkUI/Design/ContentColumnChrome.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "VorlenkUI/Model/LineMarks.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace vorlenk {

class CommandContext;
class TrashViewCommands;

// The Trash view's content column: the trashed tasks and projects of the shown band, newest first, or
// the empty state that explains why nothing is listed. Each line is one row of the page: a task with the
// subtasks trashed together with it, or a project, each part with its mark, title, where it lived, when
// it was trashed and when it will be purged, all measured against one reading of the time. The
// selection bar shows while rows are selected in the two-column layout. Clicks select rows; Restore and
// Delete Permanently… (which asks first) act on the selected rows, and the row a context menu was opened
// on becomes the selection unless it already belongs to it. Every change of data goes through the
// command layer. Main thread only.
class TrashPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    // "" while rows are listed, "band" for a band with nothing in it, "trash" for an empty Trash.
    Q_PROPERTY(QString emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY changed)
    Q_PROPERTY(QString emptyGlyph READ emptyGlyph NOTIFY changed)
    Q_PROPERTY(QString emptyIdentifier READ emptyIdentifier NOTIFY changed)
    Q_PROPERTY(bool barShown READ barShown NOTIFY changed)
    Q_PROPERTY(QString selectedCountText READ selectedCountText NOTIFY changed)
    Q_PROPERTY(bool bulkEnabled READ bulkEnabled NOTIFY changed)
    Q_PROPERTY(QString restoreTitle READ restoreTitle CONSTANT)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(QString restoreSymbol READ restoreSymbol CONSTANT)
    Q_PROPERTY(QString deleteSymbol READ deleteSymbol CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString loggedPill READ loggedPill CONSTANT)
    Q_PROPERTY(double leadingInset READ leadingInset NOTIFY changed)
    Q_PROPERTY(double verticalInset READ verticalInset NOTIFY changed)
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(
        bool keyboardFocused READ keyboardFocused WRITE setKeyboardFocused NOTIFY keyboardFocusedChanged)

public:
    // How far a folded subtask's line starts right of its parent's.
    static constexpr double childIndent = 28;
    // The opacity of a breadcrumb naming a project that is itself in the Trash.
    static constexpr double trashedProjectOpacity = 0.45;

    TrashPage(CommandContext& context, TrashViewCommands& trash, NavigationSelection& selection,
              EditorNavigation& editor, QObject* parent = nullptr);

    KeyedRows& rows() {
        freshen();
        return rows_;
    }
    QObject* rowsObject() { return &rows_; }
    QString accessibleName() const;
    const QString& emptyState() const {
        freshen();
        return emptyState_;
    }
    QString emptyTitle() const;
    QString emptyDescription() const;
    QString emptyGlyph() const;
    QString emptyIdentifier() const;
    bool barShown() const;
    QString selectedCountText() const;
    // "<n> selected", one format for every count.
    static QString selectedCountText(qsizetype count);
    bool bulkEnabled() const { return !selection_.selectedTrashRowIds().isEmpty(); }
    QString restoreTitle() const;
    QString deleteTitle() const;
    QString restoreSymbol() const;
    QString deleteSymbol() const;
    QString cancelTitle() const;
    QString loggedPill() const;
    double leadingInset() const;
    double verticalInset() const;

    // A click on a row: alone it selects the row; with Control it adds or removes the row; with Shift it
    // selects the rows from the last chosen one to this one.
    Q_INVOKABLE void click(const QString& lineId, int modifiers);
    // The row before (negative) or after (positive) the selection, not past either end; the first row
    // when nothing is selected.
    Q_INVOKABLE void step(int direction);
    // The context menu's commands on the row it was opened on.
    Q_INVOKABLE void restoreRow(const QString& lineId);
    Q_INVOKABLE void deleteRow(const QString& lineId);
    // The Delete command and the bar's Delete Permanently…: asks to delete the selected rows with
    // everything trashed together with them; nothing without a selection.
    Q_INVOKABLE void deleteSelection();
    // The bar's Restore: restores the selected rows and ends the selection.
    Q_INVOKABLE void restoreSelection();
    // The bar's Cancel: ends the selection and select mode.
    Q_INVOKABLE void cancelSelection();

    void refresh();

    // The page's column keeps to the content column's width at the window's leading side.
    static double columnWidth() { return ContentColumnChrome::maxWidth; }
    // Whether the page's list holds the keyboard as the window's content column (see ColumnFocus).
    bool keyboardFocused() const { return focus_.isFocused(); }
    void setKeyboardFocused(bool focused) { focus_.setFocused(focused); }

signals:
    void changed();
    void keyboardFocusedChanged();

private:
    // The lines follow the workspace while the Trash is shown; hidden, a change only marks them stale, and
    // they are made once the Trash is shown or read: a window on another page would otherwise name the
    // time of every trashed row after each change.
    void refreshIfShown();
    // A change of the workspace rebuilds the lines only when what they are made of changed.
    void followSnapshot();
    void freshen() const;
    // Marks the lines whose selection changed, and only those.
    void showSelection();
    // The row becomes the selection unless it belongs to it already.
    void target(const QString& lineId);
    QVariantMap taskLine(const TaskItem& task, const QString& lineId, bool child, qint64 retention,
                         const QDateTime& now) const;
    QVariantMap projectLine(const Project& project, qint64 retention, const QDateTime& now) const;

    CommandContext& context_;
    TrashViewCommands& trash_;
    NavigationSelection& selection_;
    KeyedRows rows_;
    QString anchor_;
    ColumnFocus focus_;
    QString emptyState_ = QStringLiteral("trash");
    bool stale_ = false;
    LineMarks marks_;
    // The rows the lines show, for the Restore command to act on; held while the lines follow the Trash.
    std::shared_ptr<const TrashListing> listing_;
    // What the lines were made of: the trashed tasks as one shared list (the same list while no commit
    // touched them), the projects and areas the breadcrumbs name, and the retention. The time moves them
    // only with the day, a change of band or of these.
    struct Sources {
        TaskRows trashedTasks;
        std::vector<Project> projects;
        std::vector<Area> areas;
        qint64 retention = 0;
    };
    Sources sources_;
};

} // namespace vorlenk
