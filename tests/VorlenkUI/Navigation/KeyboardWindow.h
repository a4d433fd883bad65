/*
 * Stands in for the window behind the key handlers. Queries answer from plain fields that a test
 * sets before a press, and commands are appended to lists that it reads afterwards. Nothing is
 * carried out: a recorded "delete" leaves the selection as it was.
 */
#pragma once

#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"

#include <QString>
#include <vector>

namespace vorlenk::test {

// The window side of the key handlers as plain fields, recording every command a key ends in.
class KeyboardWindow : public KeyboardCommands {
public:
    // The starting values block no key and offer one target task, so a test sets just what it
    // varies and goes back with "window = {}".
    bool attached = true;
    bool quickFind = false;
    bool typing = false;
    qsizetype targets = 1;
    // Tag-shortcut keys that are used up.
    QString tagKeys;
    bool historyBack = false;
    bool historyForward = false;

    // Vim actions and selection steps have lists of their own, so the order between entries of
    // different lists is not kept.
    std::vector<QString> calls;
    std::vector<VimAction> actions;
    std::vector<SelectionStep> steps;
    qsizetype pageRows = 1;

    bool hardwareKeyboardAttached() const override { return attached; }
    bool quickFindPresented() const override { return quickFind; }
    bool textInputFocused() const override { return typing; }
    qsizetype targetTaskCount() override { return targets; }
    void stepCompletion(bool down) override { calls.push_back(down ? "step down" : "step up"); }
    void newTask(NewTaskPlace place) override {
        calls.push_back(place == NewTaskPlace::belowSelection ? "new below" : "new sibling");
    }
    void performVimAction(const VimAction& action) override { actions.push_back(action); }
    void moveSelection(const SelectionStep& step) override { steps.push_back(step); }
    qsizetype pageRowCount() const override { return pageRows; }
    void deleteSelection() override { calls.push_back("delete"); }
    bool handleTagShortcut(QChar key, const QDateTime&) override {
        // With tagKeys empty no key is used up. With "a" in it, pressing a records "tag a" and
        // returns true.
        if (!tagKeys.contains(key))
            return false;
        calls.push_back(QStringLiteral("tag ") + key);
        return true;
    }
    void resetTagShortcut() override { calls.push_back("tag reset"); }
    bool canGoBack() const override { return historyBack; }
    void goBack() override { calls.push_back("back"); }
    bool canGoForward() const override { return historyForward; }
    void goForward() override { calls.push_back("forward"); }
};

} // namespace vorlenk::test
