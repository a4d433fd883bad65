/*
 * Sends clicks with different modifiers through ClickSelection::after and checks its two results:
 * the returned set of ids, and the anchor, which the call updates in place through its argument.
 * The old selection matters to a control click, which toggles one id, while plain and shift clicks
 * replace it.
 */
#include "VorlenkUI/Model/ClickSelection.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A click chooses rows from the anchor; "h" rows are headers a range leaves out.
TEST(ClickSelectionTest, PlainControlAndShiftClicks) {
    const QStringList ids{"a", "h", "b", "c", "d"};
    const auto notHeader = [&](int i) { return ids.at(i) != QLatin1String("h"); };
    // `at` is an index into ids. A shift click at 3 with anchor a spans indexes 0 to 3, and
    // dropping h leaves a, b and c. An anchor that ids lacks, such as "gone", makes a shift click
    // act as a plain one.
    const struct {
        const char* name;
        QSet<QString> selected;
        const char* anchor;
        int at;
        int modifiers;
        QSet<QString> after;
        const char* anchorAfter;
    } cases[] = {
        {"plain", {"a", "b"}, "a", 3, Qt::NoModifier, {"c"}, "c"},
        {"control adds", {"a"}, "a", 3, Qt::ControlModifier, {"a", "c"}, "c"},
        {"control removes", {"a", "c"}, "a", 3, Qt::ControlModifier, {"a"}, "c"},
        {"shift down from the anchor", {"a"}, "a", 3, Qt::ShiftModifier, {"a", "b", "c"}, "a"},
        {"shift up from the anchor", {"d"}, "d", 2, Qt::ShiftModifier, {"b", "c", "d"}, "d"},
        {"shift replaces the selection", {"a", "d"}, "c", 3, Qt::ShiftModifier, {"c"}, "c"},
        {"shift without a listed anchor", {"a"}, "gone", 2, Qt::ShiftModifier, {"b"}, "b"},
        {"control wins over shift",
         {"a"},
         "a",
         4,
         int(Qt::ControlModifier) | int(Qt::ShiftModifier),
         {"a", "d"},
         "d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the call may overwrite it.
        QString anchor = QString::fromLatin1(c.anchor);
        EXPECT_EQ(ClickSelection::after(c.selected, anchor, ids, c.at, c.modifiers, notHeader), c.after);
        EXPECT_EQ(anchor, QString::fromLatin1(c.anchorAfter));
    }
    QString anchor = QStringLiteral("a");
    EXPECT_EQ(ClickSelection::after({}, anchor, ids, 2, Qt::ShiftModifier), (QSet<QString>{"a", "h", "b"}))
        << "every row is in range without a rule";
}

} // namespace
} // namespace vorlenk::test
