#include "VorlenkUI/Navigation/Keys/TypeAhead.h"

#include "VorlenkUI/Model/SidebarItem.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Ahead = TypeAhead<SidebarItem>;
using Typed = Ahead::Typed;

const SidebarItem garden = SidebarItem::project(ID<Project>(QStringLiteral("garden")));
const SidebarItem home = SidebarItem::area(ID<Area>(QStringLiteral("home")));

TEST(TypeAhead, ShapesTheNameUntilTheFieldHasTheKeyboard) {
    Ahead ahead;
    EXPECT_FALSE(ahead.take(std::nullopt, Qt::Key_A, QStringLiteral("a")));
    for (const QString& letter : {QStringLiteral("S"), QStringLiteral("h"), QStringLiteral("x")})
        EXPECT_TRUE(ahead.take(garden, Qt::Key_A, letter));
    EXPECT_TRUE(ahead.take(garden, Qt::Key_Backspace, QStringLiteral("\b")));
    EXPECT_FALSE(ahead.take(garden, Qt::Key_Tab, QStringLiteral("\t")));
    EXPECT_FALSE(ahead.take(garden, Qt::Key_Down, QString()));
    EXPECT_TRUE(ahead.take(garden, Qt::Key_E, QStringLiteral("é")));
    EXPECT_EQ(ahead.fieldFocused(garden), (Typed{QStringLiteral("Shé"), std::nullopt}));
    // Once the field has had the keyboard, keys are its own, even if they reach the window.
    EXPECT_FALSE(ahead.take(garden, Qt::Key_A, QStringLiteral("a")));
    EXPECT_EQ(ahead.fieldFocused(garden), Typed{});
}

TEST(TypeAhead, ReturnAndEscapeWaitForTheFieldAndAnotherRenameStartsAfresh) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Ahead ahead;
        ahead.take(garden, Qt::Key_P, QStringLiteral("P"));
        EXPECT_TRUE(ahead.take(garden, key, QString()));
        // Nothing after the closing key reaches the name, nor goes past the field: it waits, in order,
        // for a field the closing key may open next.
        EXPECT_TRUE(ahead.take(garden, Qt::Key_Q, QStringLiteral("Q")));
        EXPECT_TRUE(ahead.take(garden, Qt::Key_Backspace, QStringLiteral("\b")));
        EXPECT_EQ(ahead.fieldFocused(garden),
                  (Typed{QStringLiteral("P"),
                         key,
                         {{Qt::Key_Q, QStringLiteral("Q")}, {Qt::Key_Backspace, QStringLiteral("\b")}}}));
    }

    Ahead ahead;
    ahead.take(garden, Qt::Key_P, QStringLiteral("P"));
    // Text typed for one item never reaches another's field.
    EXPECT_EQ(ahead.fieldFocused(home), Typed{});
    ahead.targetChanged(home);
    EXPECT_EQ(ahead.fieldFocused(garden), Typed{});

    // The rename ending and the same item renamed again: the new field takes keys again.
    ahead.targetChanged(std::nullopt);
    ahead.targetChanged(garden);
    EXPECT_TRUE(ahead.take(garden, Qt::Key_Q, QStringLiteral("Q")));
    EXPECT_EQ(ahead.fieldFocused(garden), (Typed{QStringLiteral("Q"), std::nullopt}));
}

} // namespace
} // namespace vorlenk
