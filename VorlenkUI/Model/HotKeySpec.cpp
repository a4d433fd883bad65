/*
 * Converts the quick entry hot key between its stored text, its key code and modifier bits, its
 * display text and a menu shortcut. Reading splits the text and parses both numbers strictly; one
 * bad piece rejects the whole. The key name table serves two ends, the display text and the choice
 * of menu key, so a changed name can affect both. The menu shortcut built here is what
 * KeyCommands::command takes for Quick Entry.
 */
#include "VorlenkUI/Model/HotKeySpec.h"

#include <QStringList>

namespace vorlenk {
namespace {

// The standard text-to-number rule: ASCII digits after an optional "+", "-" only before zeros, no blanks.
std::optional<std::uint32_t> readNumber(const QString& piece) {
    QString digits = piece;
    bool negative = false;
    if (digits.startsWith(u'+')) {
        digits.remove(0, 1);
    } else if (digits.startsWith(u'-')) {
        digits.remove(0, 1);
        negative = true;
    }
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
        // Checked after each digit, so the value is at most 32 bits wide before the next
        // multiplication and the 64-bit sum cannot overflow. "4294967295" is read, "4294967296" is
        // refused.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // "-0" reads as 0, "-1" as none.
    if (negative && value != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<HotKeySpec> HotKeySpec::fromString(const QString& text) {
    // Empty pieces are dropped before the count: "49::4096" still reads as 49 and 4096, but "49:"
    // has one piece and reads as none.
    const QStringList pieces = text.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    const auto keyCode = readNumber(pieces[0]);
    const auto modifiers = readNumber(pieces[1]);
    if (!keyCode || !modifiers)
        return std::nullopt;
    return HotKeySpec{*keyCode, *modifiers};
}

const QHash<std::uint32_t, QString>& HotKeySpec::keyNames() {
    // Filled once, on the first call. Callers may compare iterators from separate calls because
    // each call returns the same table.
    static const QHash<std::uint32_t, QString> names = [] {
        QHash<std::uint32_t, QString> table;
        const std::pair<std::uint32_t, const char*> entries[] = {
            {0, "A"},        {11, "B"},        {8, "C"},           {2, "D"},        {14, "E"},
            {3, "F"},        {5, "G"},         {4, "H"},           {34, "I"},       {38, "J"},
            {40, "K"},       {37, "L"},        {46, "M"},          {45, "N"},       {31, "O"},
            {35, "P"},       {12, "Q"},        {15, "R"},          {1, "S"},        {17, "T"},
            {32, "U"},       {9, "V"},         {13, "W"},          {7, "X"},        {16, "Y"},
            {6, "Z"},        {29, "0"},        {18, "1"},          {19, "2"},       {20, "3"},
            {21, "4"},       {23, "5"},        {22, "6"},          {26, "7"},       {28, "8"},
            {25, "9"},       {24, "="},        {27, "-"},          {30, "]"},       {33, "["},
            {39, "'"},       {41, ";"},        {42, "\\"},         {43, ","},       {44, "/"},
            {47, "."},       {50, "`"},        {49, "Space"},      {36, "Return"},  {76, "Enter"},
            {48, "Tab"},     {51, "Delete"},   {117, "\u2326"},    {53, "Escape"},  {115, "Home"},
            {119, "End"},    {116, "Page Up"}, {121, "Page Down"}, {123, "\u2190"}, {124, "\u2192"},
            {125, "\u2193"}, {126, "\u2191"},  {122, "F1"},        {120, "F2"},     {99, "F3"},
            {118, "F4"},     {96, "F5"},       {97, "F6"},         {98, "F7"},      {100, "F8"},
            {101, "F9"},     {109, "F10"},     {103, "F11"},       {111, "F12"},    {105, "F13"},
            {107, "F14"},    {113, "F15"},     {106, "F16"},       {64, "F17"},     {79, "F18"},
            {80, "F19"},     {90, "F20"},
        };
        for (const auto& [code, name] : entries)
            table.insert(code, QString::fromUtf8(name));
        return table;
    }();
    return names;
}

// Translates flag by flag because the two sets number the modifiers differently: command is 0x1
// there and 256 here. Command with shift gives 256 + 512 = 768.
std::uint32_t HotKeySpec::carbonBits(KeyModifiers modifiers) {
    std::uint32_t bits = 0;
    if (modifiers.testFlag(KeyModifier::command))
        bits |= commandBit;
    if (modifiers.testFlag(KeyModifier::shift))
        bits |= shiftBit;
    if (modifiers.testFlag(KeyModifier::option))
        bits |= optionBit;
    if (modifiers.testFlag(KeyModifier::control))
        bits |= controlBit;
    return bits;
}

QString HotKeySpec::storedString() const {
    return QString::number(keyCode) + u':' + QString::number(carbonModifiers);
}

KeyModifiers HotKeySpec::modifiers() const {
    // The reverse of carbonBits for the four known bits. Others are dropped, so 5120 (4096 + 1024)
    // yields control alone, and converting back gives 4096.
    KeyModifiers flags;
    flags.setFlag(KeyModifier::command, carbonModifiers & commandBit);
    flags.setFlag(KeyModifier::shift, carbonModifiers & shiftBit);
    flags.setFlag(KeyModifier::option, carbonModifiers & optionBit);
    flags.setFlag(KeyModifier::control, carbonModifiers & controlBit);
    return flags;
}

QString HotKeySpec::displayString() const {
    const auto name = keyNames().constFind(keyCode);
    // The default 49:4096 shows as "Super+Space"; the unnamed code 200 without modifiers shows as
    // "#200".
    const QString key = name != keyNames().constEnd() ? *name : u'#' + QString::number(keyCode);
    return modifierDisplayText(modifiers()) + key;
}

std::optional<KeySpec> keySpecForKeyCode(std::uint32_t keyCode) {
    using K = KeySpec::Kind;
    // These codes must be handled before the name lookup. The arrows have one-character names and
    // would otherwise become typed characters, while Space, Tab and the like would be refused for
    // their longer names.
    switch (keyCode) {
    case 36:
    case 76:
        // Codes 36 and 76 have separate display names but share one menu key.
        return KeySpec::named(K::return_);
    case 48:
        return KeySpec::named(K::tab);
    case 49:
        return KeySpec::named(K::space);
    case 51:
        return KeySpec::named(K::delete_);
    case 53:
        return KeySpec::named(K::escape);
    case 123:
        return KeySpec::named(K::leftArrow);
    case 124:
        return KeySpec::named(K::rightArrow);
    case 125:
        return KeySpec::named(K::downArrow);
    case 126:
        return KeySpec::named(K::upArrow);
    default:
        break;
    }
    const auto name = HotKeySpec::keyNames().constFind(keyCode);
    // A name of one character counts as a character key: 40 is "K" and gives "k", while 122 is
    // "F1" and gives none. Forward delete (117) passes too, and KeySpec gives that character its
    // own text.
    if (name == HotKeySpec::keyNames().constEnd() || name->size() != 1)
        return std::nullopt;
    return KeySpec{K::character, name->toLower()};
}

QuickEntryShortcut quickEntryShortcut(const HotKeySpec& hotKey) {
    const auto key = keySpecForKeyCode(hotKey.keyCode);
    if (!key)
        return QuickEntryShortcut::none();
    return QuickEntryShortcut::key(*key, hotKey.modifiers());
}

QuickEntryShortcut quickEntryShortcut(const std::optional<HotKeySpec>& hotKey) {
    // The dereferenced value selects the overload for a plain HotKeySpec, so this does not call
    // itself.
    return hotKey ? quickEntryShortcut(*hotKey) : QuickEntryShortcut::none();
}

} // namespace vorlenk
