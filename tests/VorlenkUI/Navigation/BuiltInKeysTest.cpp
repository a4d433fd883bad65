/*
 * Checks the tables of built-in key sequences, their labels, and the single keys that change a
 * view's filter. appKeys is the leading part of all, and sequences reduces either to plain strings
 * so that order and content are compared in one step. ViewFilterKey::from is a separate lookup by
 * character and modifiers.
 */
#include "VorlenkUI/Navigation/Keys/BuiltInKeys.h"

#include "VorlenkUI/Navigation/ViewFilterKey.h"

#include <QSet>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Keeps the order and any duplicates, which the tests below rely on.
QStringList sequences(const std::vector<BuiltInKey>& keys) {
    QStringList made;
    for (const BuiltInKey& key : keys)
        made.append(key.sequence);
    return made;
}

TEST(BuiltInKeys, WindowKeysInCodePointOrderThenTheSpaceBar) {
    // In code point order "/" and the capitals come before small letters, and digits before
    // letters, so "g0" to "g9" precede "ga". A space would sort first, but its entry is appended
    // last.
    QStringList expected{"/", "A", "F", "G", "NA", "NP", "O", "a", "c", "d", "dd"};
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        expected.append(QStringLiteral("g") + QString::fromUtf8(digit));
    expected << "ga"
             << "gd"
             << "gg"
             << "gi"
             << "gl"
             << "gs"
             << "gt"
             << "gu"
             << "gw"
             << "h"
             << "j"
             << "k"
             << "l"
             << "md"
             << "mi"
             << "ms"
             << "mt"
             << "mw"
             << "o"
             << "r"
             << "x"
             << "z"
             << " ";
    EXPECT_EQ(sequences(BuiltInKeys::appKeys()), expected);
    EXPECT_EQ(BuiltInKeys::appKeys().back().label, QStringLiteral("New task"));
}

TEST(BuiltInKeys, AllHoldsEachSequenceOnce) {
    const std::vector<BuiltInKey>& all = BuiltInKeys::all();
    EXPECT_EQ(all.size(), 64u);
    const QStringList list = sequences(all);
    // A set drops repeats, so equal sizes mean that no sequence occurs twice.
    EXPECT_EQ(QSet<QString>(list.cbegin(), list.cend()).size(), list.size());
    // The last window key sits at the same index in the full list, so the other entries must be
    // added after the window keys, not among them.
    EXPECT_EQ(all[BuiltInKeys::appKeys().size() - 1].sequence, QStringLiteral(" "));
    // Case matters: three different entries.
    for (const char* sequence : {"N", "n", "NA"})
        EXPECT_TRUE(list.contains(QString::fromUtf8(sequence))) << sequence;
}

TEST(BuiltInKeys, Labels) {
    struct Case {
        VimAction action;
        const char* label;
    };
    const std::vector<Case> cases{
        {VimAction::moveTo(GtdList::today), "Move to Today"},
        {VimAction::goToArea(10), "Go to area 10"},
        {VimAction::plain(VimAction::Kind::remove), "Delete"},
        {VimAction::plain(VimAction::Kind::focusContent), "Focus the list"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuiltInKeys::label(c.action), QString::fromUtf8(c.label));
    const auto found =
        std::find_if(BuiltInKeys::all().cbegin(), BuiltInKeys::all().cend(),
                     [](const BuiltInKey& key) { return key.sequence == QStringLiteral("O"); });
    // Must stop the test on a miss, because the next line dereferences the iterator.
    ASSERT_NE(found, BuiltInKeys::all().cend());
    EXPECT_EQ(found->label, QStringLiteral("Overdue filter"));
}

TEST(ViewFilterKey, Lookup) {
    using Mod = KeyPress::Modifier;
    struct Case {
        char16_t character;
        KeyPress::Modifiers modifiers;
        std::optional<ViewFilterKey> expected;
    };
    // A capital counts only with shift held: A with shift is "all", but A from caps lock gives
    // nothing, and a small a is "available". Control or option rules a key out, while the numeric
    // pad flag is ignored.
    const std::vector<Case> cases{
        {u'a', {}, ViewFilterKey{ViewFilterKey::View{ViewFilter::available}}},
        {u'A', Mod::shift, ViewFilterKey{ViewFilterKey::View{ViewFilter::all}}},
        {u'A', {}, std::nullopt}, // caps lock
        {u'A', Mod::capsLock, std::nullopt},
        {u'F', Mod::shift, ViewFilterKey{ViewFilterKey::ToggleFlagged{}}},
        {u'f', {}, std::nullopt},
        {u'a', Mod::control, std::nullopt},
        {u'O', Mod::shift | Mod::option, std::nullopt},
        {u'c', Mod::numericPad, ViewFilterKey{ViewFilterKey::View{ViewFilter::completed}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewFilterKey::from(QChar(c.character), c.modifiers), c.expected) << char(c.character);
    // Joining the characters checks the number of keys and their order at once; capitals come
    // first, as in code point order.
    QString order;
    for (const auto& [character, key] : ViewFilterKey::allKeys())
        order.append(character);
    EXPECT_EQ(order, QStringLiteral("AFOacor"));
}

} // namespace
} // namespace vorlenk
