/*
 * Checks how checkbox lines in note text are recognised, counted and changed. The first test
 * covers single lines, the second finds a checkbox by its index in a whole note and compares the
 * complete text after the change, so any edit outside the mark would show.
 */
#include "VorlenkCore/Notes/NoteCheckboxes.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(NoteCheckboxesTest, WhichLinesAreCheckboxLines) {
    // An ordered marker may have at most nine digits, so "123456789." counts and "1234567890."
    // does not. A space is needed before the box, and after it unless the line ends there. A
    // trailing carriage return counts as a line end.
    const struct {
        const char* line;
        bool isCheckbox;
    } cases[]{
        {"- [ ] a", true},
        {"* [X] done", true},
        {"+ [x] plus", true},
        {"1) [ ] step", true},
        {"123456789. [ ] step", true},
        {"1234567890. [ ] step", false},
        {"-[ ] a", false},
        {"- [ ]a", false},
        {"- [ ]", true},
        {"- [x]\t", true},
        {"- [-] a", false},
        {"- [ x] a", false},
        {"> - [ ] quoted", true},
        {"> > - [ ] twice quoted", true},
        {"\t  \t- [ ] indented", true},
        {">- [ ] tight quote", true},
        {"- [ ] a\r", true},
        {"- [ ]\r", true},
        {"text - [ ] a", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteCheckboxes::markerRange(text(c.line)).has_value(), c.isCheckbox) << c.line;
}

TEST(NoteCheckboxesTest, ToggleSetAndStateChangeOnlyTheMark) {
    // The index starts at zero and skips lines inside code fences: with boxes a, fenced b and c,
    // index 1 is c. A fence is closed only by the same character, at least as many of them and
    // nothing else on the line; otherwise it runs to the end and hides every box after it. Four
    // spaces before the backticks open no fence. An index out of range, negative included, gives
    // no value.
    const struct {
        const char* notes;
        qint64 index;
        std::optional<const char*> toggled;
        std::optional<bool> state;
    } cases[]{
        {"- [ ] a", 0, "- [x] a", false},
        {"- [ ] a", 1, std::nullopt, std::nullopt},
        {"- [ ] a", -1, std::nullopt, std::nullopt},
        {"* [X] done", 0, "* [ ] done", true},
        {"- [ ] a\r\n- [ ] b", 1, "- [ ] a\r\n- [x] b", false},
        {"\n\n- [ ] a\n", 0, "\n\n- [x] a\n", false},
        {"- [ ] a\n```\n- [ ] b\n```\n- [ ] c", 1, "- [ ] a\n```\n- [ ] b\n```\n- [x] c", false},
        {"```\n- [ ] b\n~~~\n- [ ] c", 0, std::nullopt, std::nullopt},
        {"````\n- [ ] b\n```\n- [ ] c", 0, std::nullopt, std::nullopt},
        {"```\n- [ ] b\n``` x\n- [ ] c", 0, std::nullopt, std::nullopt},
        {"    ```\n- [ ] a", 0, "    ```\n- [x] a", false},
        {"```\r\n- [ ] b\r\n```\r\n- [ ] c", 0, "```\r\n- [ ] b\r\n```\r\n- [x] c", false},
    };
    for (const auto& c : cases) {
        const auto toggled = NoteCheckboxes::toggle(text(c.notes), c.index);
        // The expected text is a C string, so it is converted inside the optional while "no
        // result" stays empty.
        EXPECT_EQ(toggled, c.toggled ? std::optional(text(*c.toggled)) : std::nullopt) << c.notes;
        EXPECT_EQ(NoteCheckboxes::state(text(c.notes), c.index), c.state) << c.notes;
    }
    // Setting an already checked box still rewrites "X" as "x", whereas clearing an empty box
    // returns the text as it was.
    EXPECT_EQ(NoteCheckboxes::setting(text("- [X] a"), 0, true), text("- [x] a"));
    EXPECT_EQ(NoteCheckboxes::setting(text("- [ ] a"), 0, false), text("- [ ] a"));
}
