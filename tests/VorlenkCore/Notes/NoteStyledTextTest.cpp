/*
 * Checks the two steps that prepare a NoteInline for display: NoteStyledText::from turns its spans
 * into runs of intents and links, and notePieces cuts it into pieces of limited size. Spans and
 * runs count UTF-16 code units, whereas the piece size counts characters as a reader sees them.
 * The tests fix which spans are dropped, which one wins an overlap, and how spans move when the
 * text is cut.
 */
#include "VorlenkCore/Notes/NoteStyledText.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using StyledRun = NoteStyledText::Run;

// The second number is a length, not an end: span(2, 4, ...) covers units 2 to 5.
NoteSpan span(qint64 start, qint64 length, NoteStyle style, std::optional<QString> link = std::nullopt) {
    return {start, length, style, std::move(link)};
}

TEST(NoteStyledTextTest, OnlyWebMailAndPhoneLinksBecomeClickable) {
    struct Case {
        const char* link;
        bool clickable;
    };
    // The upper-case HTTPS row requires the scheme to be compared without regard to case.
    const std::vector<Case> cases = {
        {"HTTPS://example.org/a", true}, {"http://example.org", true},
        {"mailto:a@example.org", true},  {"tel:+4930123", true},
        {"ftp://example.org", false},    {"x-app://open", false},
        {"javascript:alert(1)", false},  {"file:///etc/passwd", false},
        {"example page", false},         {"", false},
    };
    for (const Case& c : cases) {
        // The bold style makes sure a run exists for every row, so a refused link can be seen to
        // cost only the link and not the styling.
        const NoteInline content{QStringLiteral("link"),
                                 {span(0, 4, NoteStyle::bold(), QString::fromUtf8(c.link))}};
        const NoteStyledText styled = NoteStyledText::from(content);
        ASSERT_EQ(styled.runs.size(), 1u) << c.link;
        EXPECT_EQ(styled.runs[0].link.has_value(), c.clickable) << c.link;
        EXPECT_EQ(styled.runs[0].intents, NoteStyledText::strongEmphasis) << c.link;
    }
}

TEST(NoteStyledTextTest, SpansReplaceEarlierOnesAndMustFitTheText) {
    // Two intents on one stretch need a single span with a combined style, because a later span
    // replaces an earlier one instead of adding to it.
    const NoteStyle boldItalic = NoteStyle::of({NoteStyle::bold(), NoteStyle::italic()});
    // Bold then italic overlapping: the overlap keeps the italic intent only.
    EXPECT_EQ(NoteStyledText::from({QStringLiteral("abcdef"),
                                    {span(0, 4, NoteStyle::bold()), span(2, 4, NoteStyle::italic())}})
                  .runs,
              (std::vector<StyledRun>{{0, 2, NoteStyledText::strongEmphasis, {}},
                                      {2, 4, NoteStyledText::emphasis, {}}}));
    EXPECT_EQ(
        NoteStyledText::from({QStringLiteral("ab"), {span(0, 2, boldItalic)}}).runs,
        (std::vector<StyledRun>{{0, 2, NoteStyledText::strongEmphasis | NoteStyledText::emphasis, {}}}));
    // A style without any intent, and with no link, leaves no run at all.
    EXPECT_TRUE(NoteStyledText::from({QStringLiteral("ab"), {span(0, 2, NoteStyle{})}}).runs.empty());
    EXPECT_EQ(NoteStyledText::from({QStringLiteral("ab"), {span(0, 2, NoteStyle::code())}}).runs.size(), 1u);
    // A span that reaches outside the text is dropped whole, not shortened: 0 + 3 is past the
    // length of 2. The line before shows the same style giving a run when it fits.
    EXPECT_TRUE(NoteStyledText::from({QStringLiteral("ab"), {span(0, 3, NoteStyle::code())}}).runs.empty());
    EXPECT_TRUE(NoteStyledText::from({QStringLiteral("ab"), {span(-1, 2, NoteStyle::code())}}).runs.empty());
    // A span that splits an emoji's encoding is skipped.
    EXPECT_TRUE(NoteStyledText::from({QStringLiteral("a\U0001F600"), {span(0, 2, NoteStyle::strike())}})
                    .runs.empty());
    // The emoji takes units 1 and 2, so a length of 2 ends between its halves and a length of 3
    // takes in both.
    EXPECT_EQ(NoteStyledText::from({QStringLiteral("a\U0001F600"), {span(0, 3, NoteStyle::strike())}}).runs,
              (std::vector<StyledRun>{{0, 3, NoteStyledText::strikethrough, {}}}));
}

std::vector<QString> texts(const std::vector<NoteInline>& pieces) {
    std::vector<QString> out;
    for (const NoteInline& piece : pieces)
        out.push_back(piece.text);
    return out;
}

TEST(NotePiecesTest, CutsAtSpacesWithinThePieceAndDropsBlankLines) {
    struct Case {
        QString text;
        qint64 size;
        std::vector<QString> pieces;
    };
    // With size 5, "ab cd ef" is cut at the last space among its first five characters, index 2,
    // although "ab cd" would fit. A space at the very start is no cut, as it would leave an empty
    // piece. A word longer than the size is cut inside.
    const std::vector<Case> cases = {
        {QStringLiteral("abc"), 3, {QStringLiteral("abc")}},
        {QStringLiteral("a\n\nb"), 2, {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("ab cd ef"), 5, {QStringLiteral("ab"), QStringLiteral("cd ef")}},
        {QStringLiteral("abcdefgh"), 3, {QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("gh")}},
        {QStringLiteral(" abcdef"), 3, {QStringLiteral(" ab"), QStringLiteral("cde"), QStringLiteral("f")}},
        {QStringLiteral("abcd\n \t \nefgh"),
         3,
         {QStringLiteral("abc"), QStringLiteral("d"), QStringLiteral("efg"), QStringLiteral("h")}},
        // Characters, not code units: each flag is one character of four units.
        {QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9"),
         2,
         {QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
          QStringLiteral("\U0001F1EE\U0001F1F9")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(notePieces({c.text, {}}, c.size)), c.pieces) << c.text.toStdString();
    // The space at the cut belongs to neither piece, so the second begins at old offset 3 and the
    // bold span moves from 3 to 0. A text of exactly the allowed size comes back whole.
    const NoteInline bold{QStringLiteral("ab cd ef"), {span(3, 2, NoteStyle::bold())}};
    const std::vector<NoteInline> pieces = notePieces(bold, 5);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0].spans.empty());
    EXPECT_EQ(pieces[1].spans, (std::vector<NoteSpan>{span(0, 2, NoteStyle::bold())}));
    EXPECT_EQ(notePieces(bold, 8), std::vector<NoteInline>{bold});
}

} // namespace
} // namespace vorlenk
