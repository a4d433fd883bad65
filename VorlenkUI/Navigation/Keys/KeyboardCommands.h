#pragma once

#include "VorlenkUI/Navigation/Keys/SelectionStep.h"
#include "VorlenkUI/Navigation/Keys/VimAction.h"

#include <QChar>
#include <QDateTime>

namespace vorlenk {

// What a window's key handlers need beyond its navigation store: the state of quick find and of text
// input, and the commands the keys end in (the command layer, tag shortcuts, the history). The window
// implements it over the parts it owns. Main thread only.
class KeyboardCommands {
public:
    enum class NewTaskPlace { belowSelection, siblingOfSelection };

    virtual ~KeyboardCommands() = default;

    // A hardware keyboard is attached; handlers stay silent otherwise.
    virtual bool hardwareKeyboardAttached() const { return true; }
    virtual bool quickFindPresented() const = 0;
    // A text field or text view of the window is being typed into.
    virtual bool textInputFocused() const = 0;

    // How many tasks the commands would act on now.
    virtual qsizetype targetTaskCount() = 0;
    virtual void stepCompletion(bool down) = 0;
    virtual void newTask(NewTaskPlace place) = 0;
    virtual void performVimAction(const VimAction& action) = 0;
    // Moves or extends the selection of the focused column.
    virtual void moveSelection(const SelectionStep& step) = 0;
    // How many rows a page of the focused list shows, for Page Up and Page Down.
    virtual qsizetype pageRowCount() const { return 1; }
    virtual void deleteSelection() = 0;

    // Offers a bare key to the tag shortcuts; true when it was used up (a match, the picker, or the first
    // keys of a sequence). A window without tag shortcuts answers false.
    virtual bool handleTagShortcut(QChar key, const QDateTime& now) = 0;
    // Forgets a half-typed tag shortcut.
    virtual void resetTagShortcut() = 0;

    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    virtual bool canGoForward() const = 0;
    virtual void goForward() = 0;
};

} // namespace vorlenk
