#pragma once

#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/Pages/WindowPageStores.h"
#include "VorlenkUI/Tags/TagSequenceMatcher.h"

namespace vorlenk {

// What the main window's key handlers end in, over the process's stores: completion steps, new tasks,
// the Vim keys and deleting the selection through the command layer, and the window's history. Quick
// find is the window's own; tag shortcuts are matched against the shared tag shortcut store's table.
// Text input is what the view reports at each press. Main thread only.
class WindowKeyCommands final : public KeyboardCommands {
public:
    explicit WindowKeyCommands(AppStores& stores) : stores_(stores), pages_(stores) {}

    // Set by the view before it offers a press: whether a text field has the keyboard.
    void setTextInputFocused(bool focused) { textInputFocused_ = focused; }

    bool quickFindPresented() const override { return stores_.quickFind().isPresented(); }
    bool textInputFocused() const override { return textInputFocused_; }
    qsizetype targetTaskCount() override;
    void stepCompletion(bool down) override;
    void newTask(NewTaskPlace place) override;
    void performVimAction(const VimAction& action) override;
    void moveSelection(const SelectionStep& step) override;
    qsizetype pageRowCount() const override { return pageRows_; }
    // Set by the view as the list's height changes: how many rows a page of it shows.
    void setPageRowCount(qsizetype rows) { pageRows_ = rows; }
    void deleteSelection() override { stores_.actions().trashing().deleteSelection(); }
    // A match toggles the tag on the tasks the commands act on; the leader twice opens the tag picker.
    bool handleTagShortcut(QChar key, const QDateTime& now) override;
    void resetTagShortcut() override { tagMatcher_.reset(); }
    bool canGoBack() const override { return stores_.history().canGoBack(); }
    void goBack() override { stores_.goBack(); }
    bool canGoForward() const override { return stores_.history().canGoForward(); }
    void goForward() override { stores_.goForward(); }

private:
    AppStores& stores_;
    // What the keys read from the window's page stores.
    WindowPageStores pages_;
    bool textInputFocused_ = false;
    qsizetype pageRows_ = 1;
    TagSequenceMatcher tagMatcher_;
};

} // namespace vorlenk
