/*
 * Keeps one column view's focus and the window's record of the focused column in step. Changes in
 * the editor and the selection arrive as signals, and their handlers pass the gates pageShowing
 * and mayTakeFocusBack before focus moves. takeFocus then flips isFocused_, tells the view and
 * writes the column back. After a form closes, setEditing starts a single-shot timer that fires
 * twice: once to drop focus, once to take it again.
 */
#include "VorlenkUI/Navigation/ColumnFocus.h"

namespace vorlenk {

ColumnFocus::ColumnFocus(NavigationSelection& selection, EditorNavigation& editor, KeyboardCommands& window,
                         std::optional<ViewPage> page, KeyboardColumn column, QObject* parent)
    : ColumnFocus(selection, editor, std::move(page), column, parent) {
    // The constructor delegated to leaves this null, which mayTakeFocusBack reads as a keyboard
    // being present; once it is set, the window is asked each time.
    window_ = &window;
}

ColumnFocus::ColumnFocus(NavigationSelection& selection, EditorNavigation& editor,
                         std::optional<ViewPage> page, KeyboardColumn column, QObject* parent)
    : QObject(parent), selection_(selection), editor_(editor), window_(nullptr), page_(std::move(page)),
      column_(column), lastExpanded_(editor.expandedTaskId()) {
    refocus_.setSingleShot(true);
    connect(&refocus_, &QTimer::timeout, this, [this] {
        // An editor opened meanwhile holds the keyboard: taking it back would move a quick typist's
        // next letters from the new title to the list.
        if (editing_ || editor_.expandedTaskId()) {
            refocusReturning_ = false;
            return;
        }
        // The first firing drops focus and restarts the timer for 50 ms; the second takes it.
        // Without the drop, takeFocus would return early on a column still marked focused, and the
        // view would hear nothing.
        if (!refocusReturning_) {
            setFocused(false);
            refocusReturning_ = true;
            refocus_.start(refocusReturnMilliseconds);
            return;
        }
        refocusReturning_ = false;
        takeFocus();
    });
    connect(&editor_.editorChanges(), &EditorChanges::focusedColumnChanged, this, [this] {
        if (editor_.focusedColumn() == column_ && !isFocused_ && pageShowing())
            takeFocus();
    });
    connect(&editor_.editorChanges(), &EditorChanges::keyboardToContentWanted, this, [this] {
        if (column_ == KeyboardColumn::content && !isFocused_ && !editing_ && !editor_.expandedTaskId() &&
            mayTakeFocusBack() && pageShowing())
            takeFocus();
    });
    connect(&editor_.editorChanges(), &EditorChanges::expandedTaskIdChanged, this, [this] {
        // Going from one open task straight to another leaves both values set, so it does not
        // count as closing.
        const bool closed = lastExpanded_ && !editor_.expandedTaskId();
        lastExpanded_ = editor_.expandedTaskId();
        if (closed && mayTakeFocusBack() && pageShowing())
            takeFocus();
    });
    connect(&selection_.selectionChanges(), &SelectionChanges::revealedTaskIdChanged, this,
            &ColumnFocus::revealedTaskChanged);
}

bool ColumnFocus::pageShowing() {
    return selection_.isShowing(page_);
}

bool ColumnFocus::mayTakeFocusBack() const {
    return (!window_ || window_->hardwareKeyboardAttached()) && column_ == KeyboardColumn::content &&
           !selection_.collapsesColumns();
}

void ColumnFocus::takeFocus() {
    if (isFocused_)
        return;
    // Set before the signal and the column write, so a handler that either one triggers finds
    // focus already taken and stops there.
    isFocused_ = true;
    emit isFocusedChanged();
    if (pageShowing())
        editor_.setFocusedColumn(column_);
}

void ColumnFocus::setFocused(bool focused) {
    if (focused == isFocused_)
        return;
    isFocused_ = focused;
    emit isFocusedChanged();
    // Losing focus leaves the window's record alone; the column that gains focus overwrites it.
    if (focused && pageShowing())
        editor_.setFocusedColumn(column_);
}

void ColumnFocus::setEditing(bool editing) {
    const bool ended = editing_ && !editing;
    editing_ = editing;
    if (editing)
        refocus_.stop();
    // Whether the page is on screen is not asked here: the form may have covered any page.
    if (ended && mayTakeFocusBack()) {
        // An earlier stop may have fallen between the two firings, so the sequence begins again at
        // the leaving step.
        refocusReturning_ = false;
        refocus_.start(refocusLeaveMilliseconds);
    }
}

void ColumnFocus::viewShown() {
    revealedTaskChanged();
}

void ColumnFocus::revealedTaskChanged() {
    if (!selection_.revealedTaskId() || !mayTakeFocusBack() || !pageShowing())
        return;
    // After the current layout pass, so the revealed row exists to take focus.
    const QPointer<ColumnFocus> weak(this);
    QTimer::singleShot(0, this, [weak] {
        if (weak)
            weak->takeFocus();
    });
}

} // namespace vorlenk

#include "moc_ColumnFocus.cpp"
