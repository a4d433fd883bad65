#pragma once

#include "VorlenkUI/Design/ContentColumnChrome.h"
#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/LogbookReview/LogbookStore.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "VorlenkUI/Model/LineMarks.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace vorlenk {

class CommandContext;
class MoveToTrashCommands;

// The Logbook page's content column: the logged tasks and projects of the period under their date
// headers, or the empty state. Each line carries what its view draws: a row's title, where it came from,
// when it was completed, its fold and the tasks it involved when unfolded, and whether it is selected.
// Clicks select rows (headers never); Delete, from the page or from the keys' request, moves the selected
// rows to the Trash and selects the row after them. Every change of data goes through the command layer.
// Main thread only.
class LogbookPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString outOfRangeText READ outOfRangeText CONSTANT)
    Q_PROPERTY(double leadingInset READ leadingInset NOTIFY changed)
    Q_PROPERTY(double verticalInset READ verticalInset NOTIFY changed)
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(
        bool keyboardFocused READ keyboardFocused WRITE setKeyboardFocused NOTIFY keyboardFocusedChanged)

public:
    // `shown`: whether the page starts on screen. One made off screen lays out nothing until it is shown,
    // so its first showing is the one cut to its leading lines.
    LogbookPage(LogbookStore& logbook, CommandContext& context, MoveToTrashCommands& trashing,
                bool shown = true, QObject* parent = nullptr);

    KeyedRows& rows() { return rows_; }
    QObject* rowsObject() { return &rows_; }
    bool emptyShown() const { return rows_.count() == 0; }
    QString emptyTitle() const;
    QString emptyHint() const;
    QString accessibleName() const;
    QString outOfRangeText() const;
    double leadingInset() const;
    double verticalInset() const;
    // The page's column keeps to the content column's width at the window's leading side.
    static double columnWidth() { return ContentColumnChrome::maxWidth; }
    // Whether the page's list holds the keyboard as the window's content column (see ColumnFocus).
    bool keyboardFocused() const { return focus_.isFocused(); }
    void setKeyboardFocused(bool focused) { focus_.setFocused(focused); }

    // A click on a line: alone it selects the row; with Control it adds or removes the row; with Shift it
    // selects the rows from the last chosen one to this one. Headers take no selection.
    Q_INVOKABLE void click(const QString& lineId, int modifiers);
    // A key moves the selection as in every list: Up and Down to the neighbouring row, Home and End to
    // the first and the last, Page Up and Page Down `pageRows` rows on, headers passed over; with Shift
    // it extends from the last chosen row. Answers the index of the row reached, for the view to scroll
    // to, or -1 when the key is not one of these or nothing is listed.
    Q_INVOKABLE int moveByKey(int key, int modifiers, int pageRows);
    // The line of the row a search or a link revealed, for the view to bring into sight once; -1 when
    // none waits. Keys then go on from that row.
    Q_INVOKABLE int takeRevealedLine() { return std::exchange(revealedLine_, -1); }
    // Folds or unfolds a project's or a parent task's manifest.
    Q_INVOKABLE void toggle(const QString& lineId);
    // Moves the selected rows to the Trash and selects the row after them; nothing without a selection.
    Q_INVOKABLE void deleteSelection();

    // The page on screen follows every change; one off screen catches up when shown. The first time it
    // is shown a long Logbook draws its leading lines first and the rest right after that frame.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    void refresh();

signals:
    void changed();
    void keyboardFocusedChanged();
    // A revealed row is listed: its line waits in takeRevealedLine().
    void lineRevealed();

private:
    void consumeDeleteRequest();
    // The lines of items [from, to) of the store's items, and the selection mark each was made with.
    std::vector<KeyedRows::Line> makeLines(qsizetype from, qsizetype to, std::vector<char>& marks);
    void scheduleGrowth();
    // Lists the next share of the lines not listed yet.
    void grow();
    void followWorkspace();
    void showSelection();
    void showRevealedRows();
    void takeRevealedRows();

    LogbookStore& logbook_;
    CommandContext& context_;
    MoveToTrashCommands& trashing_;
    KeyedRows rows_;
    LineMarks marks_;
    QString anchor_;
    // The row the keyboard last reached or a click last chose: where the next key moves from.
    QString cursor_;
    int revealedLine_ = -1;
    bool emptyShown_ = true;
    LogbookDateFilter shownFilter_ = LogbookDateFilter::all;
    FirstFrameGate gate_;
    bool shown_ = true;
    bool stale_ = false;
    bool fullScheduled_ = false;
    // The store's count of lists computed when the lines were last made.
    qint64 madeFrom_ = -1;
    // How many of the store's items the lines list: a long Logbook lists its lines a share a turn, each
    // share taking the window a few milliseconds, so that it answers while tens of thousands come in.
    qsizetype listed_ = 0;
    // How many items the store held when the lines were last listed.
    qsizetype itemsWhenListed_ = 0;
    bool growthScheduled_ = false;
    static constexpr qsizetype linesPerTurn = 5000;
    ColumnFocus focus_;
};

} // namespace vorlenk
