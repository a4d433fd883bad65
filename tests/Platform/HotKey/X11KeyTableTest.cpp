/*
 * Checks the tables that translate between stored key codes and X11 keysyms, from Qt keys to
 * keysyms, and between stored modifier bits and X11 modifier masks. Keys and modifiers are tested
 * in both directions, and a Qt key reaches its stored code in two steps, through the keysym. Keys
 * without an entry give `std::nullopt`, whereas modifier bits without a counterpart are dropped.
 * Qt's header is included ahead of X11's because X.h defines macros, such as `CursorShape`, that
 * clash with Qt names.
 */
#include "Platform/HotKey/X11KeyTable.h"

#include <Qt>
#include <X11/X.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(X11KeyTable, KeysMapBothWays) {
    // Code 0 belongs to `XK_a`, so zero is a valid code and cannot stand for "no key"; that is why
    // lookups return an optional.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{
        {49, XK_space},  {0, XK_a},         {40, XK_k},         {18, XK_1},       {33, XK_bracketleft},
        {36, XK_Return}, {76, XK_KP_Enter}, {51, XK_BackSpace}, {117, XK_Delete}, {96, XK_F5},
        {90, XK_F20},    {123, XK_Left},    {126, XK_Up},       {50, XK_grave},   {42, XK_backslash}};
    for (const auto& [code, sym] : cases) {
        EXPECT_EQ(X11KeyTable::keySym(code), sym) << code;
        EXPECT_EQ(X11KeyTable::keyCode(sym), code) << code;
    }
    // The upper-case keysym leads to the same code as `XK_k`, but the way back from 40 gives the
    // lower-case one, so this pair is not in the two-way list.
    EXPECT_EQ(X11KeyTable::keyCode(XK_K), 40u);
    EXPECT_EQ(X11KeyTable::keySym(10), std::nullopt);
    EXPECT_EQ(X11KeyTable::keyCode(XK_Print), std::nullopt);
}

// The expected codes agree with the two-way list above where both name a key, for example 40 for K
// and 76 for the keypad's Enter.
TEST(X11KeyTable, ToolkitKeysFindTheirStoredCodes) {
    const std::vector<std::pair<int, std::optional<std::uint32_t>>> cases{{Qt::Key_K, 40},
                                                                          {Qt::Key_Space, 49},
                                                                          {Qt::Key_BracketLeft, 33},
                                                                          {Qt::Key_1, 18},
                                                                          {Qt::Key_F5, 96},
                                                                          {Qt::Key_F20, 90},
                                                                          {Qt::Key_Escape, 53},
                                                                          {Qt::Key_Backspace, 51},
                                                                          {Qt::Key_Delete, 117},
                                                                          {Qt::Key_Enter, 76},
                                                                          {Qt::Key_Up, 126},
                                                                          {Qt::Key_Exclam, std::nullopt},
                                                                          {Qt::Key_Print, std::nullopt},
                                                                          {Qt::Key_Control, std::nullopt}};
    for (const auto& [key, code] : cases) {
        const auto sym = X11KeyTable::keySymForQtKey(key);
        // Either step may come up empty, and both cases count as no code. The keysym must be
        // tested first, since dereferencing an empty optional is undefined.
        EXPECT_EQ(sym ? X11KeyTable::keyCode(*sym) : std::nullopt, code) << key;
    }
}

TEST(X11KeyTable, ModifiersMapBothWaysAndLocksAreDropped) {
    // Combined values are sums of single bits: 768 is 256 + 512 and gives Control with Shift, 6144
    // is 2048 + 4096 and gives Mod1 with Mod4.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases{{256, ControlMask},
                                                                     {512, ShiftMask},
                                                                     {2048, Mod1Mask},
                                                                     {4096, Mod4Mask},
                                                                     {768, ControlMask | ShiftMask},
                                                                     {6144, Mod1Mask | Mod4Mask},
                                                                     {0, 0}};
    for (const auto& [bits, mask] : cases) {
        EXPECT_EQ(X11KeyTable::modifierMask(bits), mask) << bits;
        EXPECT_EQ(X11KeyTable::carbonModifiers(mask), bits) << bits;
    }
    // LockMask and Mod2Mask have no stored bit, so an event's state with them set still compares
    // equal to a shortcut stored as 256.
    EXPECT_EQ(X11KeyTable::carbonModifiers(ControlMask | LockMask | Mod2Mask), 256u);
    // The other direction drops unknown bits too: 257 gives the same mask as 256.
    EXPECT_EQ(X11KeyTable::modifierMask(256 | 1), static_cast<std::uint32_t>(ControlMask));
}

} // namespace
} // namespace vorlenk
