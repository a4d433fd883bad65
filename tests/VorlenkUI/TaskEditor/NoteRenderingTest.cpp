/*
 * Checks how a note's text becomes a list of display blocks, and how the notes field switches
 * between its rendered face and its text editor. The rendering tests parse a short note, lay it
 * out and compare the resulting blocks, or the value maps made from them for the view. The focus
 * tests drive a notes editor through field changes and a click, with its callbacks recorded by the
 * fixture. Focus requests and postponed steps land in plain vectors, so a test can see what has
 * been asked for before it runs a postponed step itself.
 */
#include "VorlenkUI/TaskEditor/Notes/NoteRendering.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/TaskEditor/Notes/NotesEditor.h"

#include <QFont>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using NoteKind = NoteRendering::Kind;

// The base is the style of plain text in the note. Heading and code styles are derived from it, so
// tests of those pass a different base.
std::vector<NoteRendering::Block> layoutOf(const char* text, TextStyle base = TextStyle::body) {
    return NoteRendering::layout(NoteDocument::parsing(QString::fromUtf8(text)), base);
}

TEST(NoteRenderingTest, SpaceAboveBlocks) {
    struct Case {
        const char* note;
        std::vector<double> spaces;
    };
    // The first block has no space above it, neighbouring list items get 3 and other neighbours 8.
    // In the third note the four blocks give 0, 8 (paragraph to list), 3 (item to item) and 8
    // (list to paragraph). A nested item, or a bullet list followed by a numbered one, still
    // counts as list next to list. An empty note yields no blocks at all.
    const std::vector<Case> cases{
        {"- a\n- b", {0, 3}},
        {"> - quoted", {0}},
        {"para\n\n- a\n- b\n\npara", {0, 8, 3, 8}},
        {"- a\n  - deeper\n1. other list", {0, 3, 3}},
        {"# Head\n\ntext", {0, 8}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::vector<double> spaces;
        for (const NoteRendering::Block& block : layoutOf(c.note))
            spaces.push_back(block.spaceAbove);
        EXPECT_EQ(spaces, c.spaces);
    }
}

TEST(NoteRenderingTest, HeadingStylesByLevelAndBase) {
    struct Case {
        qint64 level;
        TextStyle base;
        TextStyle style;
    };
    // On a body base, levels 1 and 2 have their own styles and levels 3 and 6 share headline. On a
    // callout base only level 1 stands out: level 2 already falls back to the base itself.
    const std::vector<Case> cases{
        {1, TextStyle::body, TextStyle::title2},       {2, TextStyle::body, TextStyle::title3},
        {3, TextStyle::body, TextStyle::headline},     {6, TextStyle::body, TextStyle::headline},
        {1, TextStyle::callout, TextStyle::headline},  {2, TextStyle::callout, TextStyle::callout},
        {4, TextStyle::footnote, TextStyle::footnote},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteRendering::headingStyle(c.level, c.base), c.style) << c.level;
    const std::vector<NoteRendering::Block> blocks = layoutOf("## Sub");
    // The assertion ends the test here if the count is wrong, so the indexing below never reads
    // past the vector.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, NoteKind::heading);
    EXPECT_TRUE(blocks[0].semibold);
    EXPECT_EQ(blocks[0].textStyle, TextStyle::title3);
}

TEST(NoteRenderingTest, ListMarkers) {
    // The glyph changes at depths 0, 1 and 2. Depth 7 shows that deeper levels keep the last one.
    const std::vector<std::pair<qint64, QString>> bullets{{0, QStringLiteral("\u2022")},
                                                          {1, QStringLiteral("\u25E6")},
                                                          {2, QStringLiteral("\u25AA")},
                                                          {7, QStringLiteral("\u25AA")}};
    for (const auto& [depth, bullet] : bullets)
        EXPECT_EQ(NoteRendering::bullet(depth), bullet) << depth;

    const std::vector<NoteRendering::Block> blocks =
        layoutOf("- plain\n  - nested\n1. [x] numbered box\n2. two");
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].marker, QStringLiteral("\u2022"));
    EXPECT_EQ(blocks[1].marker, QStringLiteral("\u25E6"));
    EXPECT_EQ(blocks[1].indent, 20);
    // A numbered task-list item shows its checkbox and no number.
    EXPECT_EQ(blocks[2].marker, QString());
    // The index counts checkboxes, not blocks: this is the third block but the first checkbox,
    // hence 0.
    EXPECT_EQ(blocks[2].checkboxIndex, 0);
    EXPECT_TRUE(blocks[2].checked);
    // The item before it hides its number but still uses it up, so this one is 2.
    EXPECT_EQ(blocks[3].marker, "2.");
}

TEST(NoteRenderingTest, CheckboxesAreNumberedInDocumentOrder) {
    // The box-like line inside the code fence is code and takes no index, so "two" gets 1 and
    // "three" gets 2.
    const std::vector<NoteRendering::Block> blocks =
        layoutOf("- [ ] one\n\ntext\n\n```\n- [ ] not a box\n```\n\n- [x] two\n- [ ] three");
    std::vector<qint64> indexes;
    for (const NoteRendering::Block& block : blocks)
        if (block.checkboxIndex >= 0)
            indexes.push_back(block.checkboxIndex);
    EXPECT_EQ(indexes, (std::vector<qint64>{0, 1, 2}));
}

TEST(NoteRenderingTest, InlineTextIsEscapedAndOnlySafeLinksLink) {
    struct Case {
        const char* inline_;
        const char* html;
    };
    // Escaping also applies inside the link address, where & becomes &amp;. The javascript and
    // file links lose their anchor and leave only their text.
    const std::vector<Case> cases{
        {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
        {"**bold** and *it*", "<b>bold</b> and <i>it</i>"},
        {"~~gone~~ `code`", "<s>gone</s> <code>code</code>"},
        {"[site](https://example.org/a?b=1&c=2)", "<a href=\"https://example.org/a?b=1&amp;c=2\">site</a>"},
        {"[bad](javascript:alert(1))", "bad"},
        {"[file](file:///etc/passwd)", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inline_);
        const std::vector<NoteRendering::Block> blocks = layoutOf(c.inline_);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].html, QString::fromUtf8(c.html));
    }
}

TEST(NoteRenderingTest, CodeTablesQuotesAndRules) {
    // The language word after the fence is not part of the code, and the asterisks stay literal
    // instead of turning into italics.
    const std::vector<NoteRendering::Block> code = layoutOf("```swift\nlet *x* = 1\n```");
    ASSERT_EQ(code.size(), 1u);
    EXPECT_EQ(code[0].kind, NoteKind::code);
    EXPECT_EQ(code[0].plain, "let *x* = 1");
    // Code is set one style below its base: callout under body, and footnote under callout in the
    // next check.
    EXPECT_EQ(code[0].textStyle, TextStyle::callout);
    EXPECT_EQ(layoutOf("```\nx\n```", TextStyle::callout)[0].textStyle, TextStyle::footnote);

    // Alignment comes from the colons in the second line, which is neither header nor row, so only
    // one row remains.
    const std::vector<NoteRendering::Block> table = layoutOf("| a | b | c |\n|:-:|--:|---|\n| 1 | 2 | 3 |");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].kind, NoteKind::table);
    ASSERT_EQ(table[0].header.size(), 3u);
    EXPECT_EQ(table[0].header[0].html, "<b>a</b>");
    EXPECT_EQ(table[0].header[0].alignment, "center");
    EXPECT_EQ(table[0].header[1].alignment, "right");
    ASSERT_EQ(table[0].rows.size(), 1u);
    EXPECT_EQ(table[0].rows[0][2].html, "3");

    // Nested quotes give one block with a depth of 2, not one block inside another.
    const std::vector<NoteRendering::Block> quoted = layoutOf("> > deep\n\n---");
    ASSERT_EQ(quoted.size(), 2u);
    EXPECT_EQ(quoted[0].quoteDepth, 2);
    EXPECT_EQ(quoted[1].kind, NoteKind::rule);
}

TEST(NoteRenderingTest, TheViewGetsEveryBlockWithItsCheckboxValue) {
    const QVariantList blocks = NoteRendering::variants(layoutOf("- [x] done\n- [ ] open"));
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].toMap().value(QStringLiteral("checkboxValue")).toString(), "Checked");
    EXPECT_EQ(blocks[1].toMap().value(QStringLiteral("checkboxValue")).toString(), "Unchecked");
    EXPECT_EQ(blocks[1].toMap().value(QStringLiteral("checkboxIndex")).toLongLong(), 1);
}

// The notes editor's two faces and how the focus moves it between them.
class NotesEditorTest : public ::testing::Test {
public:
    // These three are declared before the notes editor because its callbacks reach them through
    // the fixture. Members are destroyed in reverse order, so they also outlive it.
    QString text;
    std::vector<std::optional<EditorField>> moves;
    std::vector<std::function<void()>> later;
    NotesEditor notes{[this] { return text; },
                      [this](std::optional<EditorField> field) { moves.push_back(field); },
                      [this](std::function<void()> step) { later.push_back(std::move(step)); }};
};

TEST_F(NotesEditorTest, EmptyNotesAlwaysShowTheTextEditor) {
    struct Case {
        const char* text;
        bool editing;
        bool rendered;
    };
    // Rendered notes need both some text and no editing. Blank characters count as text, so the
    // last case is rendered.
    const std::vector<Case> cases{{"", false, false},
                                  {"", true, false},
                                  {"x", false, true},
                                  {"x", true, false},
                                  {"  \n\n", false, true}};
    // One editor serves all the cases, so each first sets the state by a focus move: into the
    // notes field to edit, out of it to stop.
    for (const Case& c : cases) {
        if (c.editing)
            notes.fieldChanged(std::nullopt, EditorField::of(EditorField::Kind::notes));
        else
            notes.fieldChanged(EditorField::of(EditorField::Kind::notes), std::nullopt);
        EXPECT_EQ(notes.showsRendered(QString::fromUtf8(c.text)), c.rendered) << c.text << c.editing;
    }
}

TEST_F(NotesEditorTest, FocusOnTheRenderedNotesLandsInTheTextEditor) {
    using NoteKind = EditorField::Kind;
    notes.fieldChanged(std::nullopt, EditorField::of(NoteKind::notesPreview));
    EXPECT_TRUE(notes.isEditing());
    // Editing starts at once, but the focus request waits in the postponed step and appears only
    // after that step has run.
    EXPECT_TRUE(moves.empty());
    ASSERT_EQ(later.size(), 1u);
    later.front()();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), EditorField::of(NoteKind::notes));
    // Leaving the text editor brings the rendered face back; other moves change nothing.
    notes.fieldChanged(EditorField::of(NoteKind::notes), EditorField::of(NoteKind::title));
    EXPECT_FALSE(notes.isEditing());
    notes.fieldChanged(EditorField::of(NoteKind::title), std::nullopt);
    EXPECT_FALSE(notes.isEditing());
}

TEST_F(NotesEditorTest, AClickOnTheRenderedNotesStartsEditing) {
    notes.previewClicked();
    EXPECT_TRUE(notes.isEditing());
    // Unlike focus arriving on the rendered notes, a click asks for the text editor's focus
    // immediately, with no postponed step to run.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), EditorField::of(EditorField::Kind::notes));
    EXPECT_EQ(NotesEditor::placeholder(), "Notes");
    // Plain paragraphs keep their font from one face to the other.
    const QVariantList blocks =
        NoteRendering::variants(NoteRendering::layout(NoteDocument::parsing(QStringLiteral("plain"))));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].toMap().value(QStringLiteral("font")).value<QFont>(),
              InterfaceSettings::instance().notesFont());
    EXPECT_EQ(NotesEditor::label(), "Notes");
}

} // namespace
} // namespace vorlenk::test
