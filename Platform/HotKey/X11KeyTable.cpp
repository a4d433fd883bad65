/*
 * Translates keys and modifiers by walking two constant tables, each read in both directions, so
 * one new pair serves both lookups. No code or symbol stands twice in the key table, which keeps
 * the two directions inverse to each other. The functions hold no state; the toolkit lookup leans
 * on keyCode to decide which printable keys count.
 */
#include "Platform/HotKey/X11KeyTable.h"

#include <Qt>
#include <X11/X.h>
#include <X11/keysym.h>
#include <array>
#include <utility>

namespace vorlenk {
namespace {

// Stored key code, X11 key symbol.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 82> keys{{
    {0, XK_a},
    {11, XK_b},
    {8, XK_c},
    {2, XK_d},
    {14, XK_e},
    {3, XK_f},
    {5, XK_g},
    {4, XK_h},
    {34, XK_i},
    {38, XK_j},
    {40, XK_k},
    {37, XK_l},
    {46, XK_m},
    {45, XK_n},
    {31, XK_o},
    {35, XK_p},
    {12, XK_q},
    {15, XK_r},
    {1, XK_s},
    {17, XK_t},
    {32, XK_u},
    {9, XK_v},
    {13, XK_w},
    {7, XK_x},
    {16, XK_y},
    {6, XK_z},
    {29, XK_0},
    {18, XK_1},
    {19, XK_2},
    {20, XK_3},
    {21, XK_4},
    {23, XK_5},
    {22, XK_6},
    {26, XK_7},
    {28, XK_8},
    {25, XK_9},
    {24, XK_equal},
    {27, XK_minus},
    {30, XK_bracketright},
    {33, XK_bracketleft},
    {39, XK_apostrophe},
    {41, XK_semicolon},
    {42, XK_backslash},
    {43, XK_comma},
    {44, XK_slash},
    {47, XK_period},
    {50, XK_grave},
    {49, XK_space},
    {36, XK_Return},
    {76, XK_KP_Enter},
    {48, XK_Tab},
    {51, XK_BackSpace},
    {117, XK_Delete},
    {53, XK_Escape},
    {115, XK_Home},
    {119, XK_End},
    {116, XK_Prior},
    {121, XK_Next},
    {123, XK_Left},
    {124, XK_Right},
    {125, XK_Down},
    {126, XK_Up},
    {122, XK_F1},
    {120, XK_F2},
    {99, XK_F3},
    {118, XK_F4},
    {96, XK_F5},
    {97, XK_F6},
    {98, XK_F7},
    {100, XK_F8},
    {101, XK_F9},
    {109, XK_F10},
    {103, XK_F11},
    {111, XK_F12},
    {105, XK_F13},
    {107, XK_F14},
    {113, XK_F15},
    {106, XK_F16},
    {64, XK_F17},
    {79, XK_F18},
    {80, XK_F19},
    {90, XK_F20},
}};

// Stored modifier bit, X11 mask.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 4> modifiers{
    {{256, ControlMask}, {512, ShiftMask}, {2048, Mod1Mask}, {4096, Mod4Mask}}};

} // namespace

std::optional<std::uint32_t> X11KeyTable::keySym(std::uint32_t keyCode) {
    for (const auto& [code, sym] : keys)
        if (code == keyCode)
            return sym;
    return std::nullopt;
}

// XK_B is moved to XK_b and gives 11. Only letters are folded: the symbol of a shifted digit, such
// as XK_exclam, is not in the table and gives none.
std::optional<std::uint32_t> X11KeyTable::keyCode(std::uint32_t keySym) {
    // Shifted letters arrive as capitals.
    if (keySym >= XK_A && keySym <= XK_Z)
        keySym += XK_a - XK_A;
    for (const auto& [code, sym] : keys)
        if (sym == keySym)
            return code;
    // Zero is a real code, that of the letter a, so absence needs nullopt and callers must test
    // the optional, not the number.
    return std::nullopt;
}

// A letter comes back as its capital symbol: Qt::Key_K gives XK_K, while keySym(40) gives XK_k.
// Both lead keyCode to 40, so compare stored codes rather than symbols.
std::optional<std::uint32_t> X11KeyTable::keySymForQtKey(int qtKey) {
    // Printable keys: the toolkit's code is the upper-case character, the key symbol the character.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        return keyCode(static_cast<std::uint32_t>(qtKey)) ? std::optional<std::uint32_t>(qtKey)
                                                          : std::nullopt;
    // Function keys are numbered consecutively on both sides, so the offset carries over: Key_F5
    // is 4 past Key_F1 and gives XK_F5. The range ends at F20, the last one in the key table.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F20)
        return XK_F1 + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);
    // These keys have unrelated numbers on the two sides, so they are paired by hand. Each symbol
    // here also stands in the key table; a new entry needs a row there too, or keyCode will find
    // no stored code.
    const std::pair<int, std::uint32_t> named[] = {
        {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter},
        {Qt::Key_Tab, XK_Tab},       {Qt::Key_Backspace, XK_BackSpace},
        {Qt::Key_Delete, XK_Delete}, {Qt::Key_Escape, XK_Escape},
        {Qt::Key_Home, XK_Home},     {Qt::Key_End, XK_End},
        {Qt::Key_PageUp, XK_Prior},  {Qt::Key_PageDown, XK_Next},
        {Qt::Key_Left, XK_Left},     {Qt::Key_Right, XK_Right},
        {Qt::Key_Up, XK_Up},         {Qt::Key_Down, XK_Down}};
    for (const auto& [key, sym] : named)
        if (key == qtKey)
            return sym;
    return std::nullopt;
}

// Command with shift, 256 + 512 = 768, gives ControlMask | ShiftMask.
std::uint32_t X11KeyTable::modifierMask(std::uint32_t carbonModifiers) {
    std::uint32_t mask = 0;
    for (const auto& [bit, x11] : modifiers)
        if (carbonModifiers & bit)
            mask |= x11;
    return mask;
}

// ControlMask | ShiftMask gives 768, with or without LockMask set, so a lock key does not change
// the result.
std::uint32_t X11KeyTable::carbonModifiers(std::uint32_t modifierState) {
    std::uint32_t bits = 0;
    for (const auto& [bit, x11] : modifiers)
        if (modifierState & x11)
            bits |= bit;
    return bits;
}

} // namespace vorlenk
