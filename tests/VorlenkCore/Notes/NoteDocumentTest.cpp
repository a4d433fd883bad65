/*
 * Checks the path from Markdown text to a list of blocks, and from blocks to JSON and back. The
 * parsing tests compare complete block lists, in which markers are removed from the text and
 * styles become spans over what is left. Other tests cover lookup by checkbox index, cutting
 * inline content and refusing bad JSON. The last one feeds random and extreme input to the parser
 * and checks the two rules that readers of a document rely on: spans fit their text and checkbox
 * indexes have no gaps.
 */
#include "VorlenkCore/Notes/NoteDocument.h"

#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;

namespace {

// Expects the text as shown, without Markdown markers. Span positions count from the start of that
// text.
NoteBlock paragraph(const QString& text, std::vector<NoteSpan> spans = {}, qint64 quoteDepth = 0) {
    return {NoteBlock::Paragraph{}, {text, std::move(spans)}, quoteDepth};
}

// The values of listItem are, in order: nesting depth, number for ordered items, checkbox, and
// whether the block continues the item before it. The checkbox itself holds its index in the
// document and whether it is checked.
NoteBlock item(const QString& text, NoteListItem listItem, qint64 quoteDepth = 0) {
    return {NoteBlock::ListItem{listItem}, {text, {}}, quoteDepth};
}

// Start and length count UTF-16 units. An empty style with a link describes plain linked text.
NoteSpan span(qint64 start, qint64 length, NoteStyle style, std::optional<QString> link = std::nullopt) {
    return {start, length, style, std::move(link)};
}

} // namespace

TEST(NoteDocumentTest, ParsesTheMarkdownSubset) {
    // Holds the whole expected block list, so an extra or missing block fails as well as a wrong
    // one.
    struct Case {
        QString text;
        std::vector<NoteBlock> blocks;
    };
    const auto bold = NoteStyle::bold();
    const auto italic = NoteStyle::italic();
    // Offsets refer to the stripped text: "***both*** ~~gone~~ `a*b`" becomes "both gone a*b",
    // with spans at 0, 5 and 10, and the star inside the code stays. "- [x]word" is an ordinary
    // item and uses up no index, so the "[X]" after it gets 2. In "- a", a blank line and "  [x]
    // more", the second paragraph is marked as a continuation and keeps its brackets as text. Tags
    // around a block vanish, but the text between them is not parsed for emphasis.
    const std::vector<Case> cases = {
        {" \t\n\n  ", {}},
        {"**Bold** plain", {paragraph("Bold plain", {span(0, 4, bold)})}},
        {"***both*** ~~gone~~ `a*b`",
         {paragraph("both gone a*b", {span(0, 4, NoteStyle::of({bold, italic})),
                                      span(5, 4, NoteStyle::strike()), span(10, 3, NoteStyle::code())})}},
        {"one\ntwo  \nthree", {paragraph("one\ntwo\nthree")}},
        {"[site](https://example.com/a) and ![cat](https://example.com/c.png)",
         {paragraph("site and cat",
                    {span(0, 4, {}, "https://example.com/a"), span(9, 3, {}, "https://example.com/c.png")})}},
        {"<https://example.com>",
         {paragraph("https://example.com", {span(0, 19, {}, "https://example.com")})}},
        {"a \\*not\\* b &amp; [x]", {paragraph("a *not* b & [x]")}},
        {"## Title ##", {{NoteBlock::Heading{2}, {"Title", {}}, 0}}},
        {"- [x] done\n- [ ]   open\n- [x]word\n- [X]",
         {item("done", {0, std::nullopt, NoteCheckbox{0, true}, false}),
          item("open", {0, std::nullopt, NoteCheckbox{1, false}, false}),
          item("[x]word", {0, std::nullopt, std::nullopt, false}),
          item("", {0, std::nullopt, NoteCheckbox{2, true}, false})}},
        {"1. first\n   - inner\n2. second",
         {item("first", {0, 1, std::nullopt, false}), item("inner", {1, std::nullopt, std::nullopt, false}),
          item("second", {0, 2, std::nullopt, false})}},
        {"3) three\n4) four",
         {item("three", {0, 3, std::nullopt, false}), item("four", {0, 4, std::nullopt, false})}},
        {"- a\n\n  [x] more\n- b",
         {item("a", {0, std::nullopt, std::nullopt, false}),
          item("[x] more", {0, std::nullopt, std::nullopt, true}),
          item("b", {0, std::nullopt, std::nullopt, false})}},
        {"- lazy\ncontinued", {item("lazy\ncontinued", {0, std::nullopt, std::nullopt, false})}},
        {"> > deep\n\n> - [ ] quoted",
         {paragraph("deep", {}, 2), item("quoted", {0, std::nullopt, NoteCheckbox{0, false}, false}, 1)}},
        {"```swift\nlet x = *y*\n\nz\n```", {{NoteBlock::Code{"swift"}, {"let x = *y*\n\nz", {}}, 0}}},
        {"    indented\n    code\n\nafter",
         {{NoteBlock::Code{std::nullopt}, {"indented\ncode", {}}, 0}, paragraph("after")}},
        {"before\n\n---\n\n* * *",
         {paragraph("before"), {NoteBlock::Rule{}, {}, 0}, {NoteBlock::Rule{}, {}, 0}}},
        {"<!-- hidden -->", {}},
        {"<div>\nkept *text*\n</div>", {paragraph("kept *text*")}},
        {"a <b>bold</b> c", {paragraph("a bold c")}},
        {"unclosed **bold and [link", {paragraph("unclosed **bold and [link")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoteDocument::parsing(c.text).blocks, c.blocks) << c.text.toStdString();
    }
}

// What is not emphasis stays as typed: unmatched markers of either kind are kept, "*" may emphasise
// inside a word and "_" may not, and nested markers pair inside out.
TEST(NoteDocumentTest, EmphasisMarkersPairOrStayAsTyped) {
    // The text is the input and shown is what remains once the paired markers are removed.
    struct Case {
        const char* text;
        QString shown;
        std::vector<NoteSpan> spans;
    };
    const auto bold = NoteStyle::bold();
    const auto italic = NoteStyle::italic();
    // When the two sides differ in length, the extra marker stays as text: "**half*" gives "*half"
    // with the italic span starting at 1, while "*half**" gives "half*" with the span at 0. Nested
    // styles come out as neighbouring spans that do not overlap, so "*a **b** c*" yields italic
    // over 0 to 2, both styles over 2 to 3, and italic over 3 to 5. Italic inside italic changes
    // nothing, so "*a _b_ c*" is a single span of length 5.
    const std::vector<Case> cases = {
        // Unmatched.
        {"price 5*", "price 5*", {}},
        {"end_", "end_", {}},
        {"*start", "*start", {}},
        {"_start", "_start", {}},
        {"a * b", "a * b", {}},
        {"a _ b", "a _ b", {}},
        {"5 * 3 = 15*", "5 * 3 = 15*", {}},
        {"**half*", "*half", {span(1, 4, italic)}},
        {"*half**", "half*", {span(0, 4, italic)}},
        {"__half_", "_half", {span(1, 4, italic)}},
        {"closed* then *open", "closed* then *open", {}},
        {"snake_case_name", "snake_case_name", {}},
        {"x**", "x**", {}},
        // Intraword.
        {"un*frigging*believable", "unfriggingbelievable", {span(2, 8, italic)}},
        {"un**frigging**believable", "unfriggingbelievable", {span(2, 8, bold)}},
        {"un_frigging_believable", "un_frigging_believable", {}},
        {"a*b*c*d", "abc*d", {span(1, 1, italic)}},
        // Nested.
        {"*a **b** c*",
         "a b c",
         {span(0, 2, italic), span(2, 1, NoteStyle::of({bold, italic})), span(3, 2, italic)}},
        {"_a __b__ c_",
         "a b c",
         {span(0, 2, italic), span(2, 1, NoteStyle::of({bold, italic})), span(3, 2, italic)}},
        {"**a *b* c**",
         "a b c",
         {span(0, 2, bold), span(2, 1, NoteStyle::of({bold, italic})), span(3, 2, bold)}},
        {"*a _b_ c*", "a b c", {span(0, 5, italic)}},
        {"*a_ b*", "a_ b", {span(0, 4, italic)}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Every case must give exactly one paragraph, so no marker here may be taken for a list or
        // a rule.
        EXPECT_EQ(NoteDocument::parsing(text).blocks, std::vector<NoteBlock>{paragraph(c.shown, c.spans)})
            << c.text;
    }
}

TEST(NoteDocumentTest, TablesCollectCellsAndPadRows) {
    // The table follows the intro line without a blank line between them, so its header row must
    // end the paragraph and not be joined to it.
    const NoteDocument document =
        NoteDocument::parsing("intro\n| a | **b** | c |\n|:--|:-:|--:|\n| 1 | 2 |\n\nafter");
    // Must stop the test on failure, because the lines below index into the blocks.
    ASSERT_EQ(document.blocks.size(), 3u);
    EXPECT_EQ(document.blocks[0], paragraph("intro"));
    const auto* table = std::get_if<NoteBlock::Table>(&document.blocks[1].kind);
    ASSERT_NE(table, nullptr);
    // A table keeps its text in its cells, so the block's own content stays empty.
    EXPECT_TRUE(document.blocks[1].content.isEmpty());
    using A = NoteTable::Alignment;
    // Colons in the delimiter row choose the alignment: on the left leading, on both sides center,
    // on the right trailing.
    EXPECT_EQ(table->table.alignments, (std::vector<A>{A::leading, A::center, A::trailing}));
    EXPECT_EQ(table->table.header,
              (std::vector<NoteInline>{{"a", {}}, {"b", {span(0, 1, NoteStyle::bold())}}, {"c", {}}}));
    // The row has two cells under three columns, so an empty third cell is added and each row can
    // be read by column index.
    EXPECT_EQ(table->table.rows, (std::vector<std::vector<NoteInline>>{{{"1", {}}, {"2", {}}, {}}}));
    EXPECT_EQ(document.blocks[2], paragraph("after"));
}

TEST(NoteDocumentTest, CheckboxBlockFindsFirstByIndex) {
    // One count runs through the whole document, across separate lists, ordered items and quotes:
    // a is 0, b is 1 and c is 2.
    const NoteDocument document = NoteDocument::parsing("- [ ] a\n\n1. [x] b\n\n> - [ ] c");
    ASSERT_TRUE(document.checkboxBlock(2).has_value());
    EXPECT_EQ(document.checkboxBlock(2)->content.text, QStringLiteral("c"));
    EXPECT_EQ(document.checkboxBlock(2)->quoteDepth, 1);
    // Three boxes end at index 2, so 3 is already past the end. A negative index gives no block
    // either.
    EXPECT_FALSE(document.checkboxBlock(3).has_value());
    EXPECT_FALSE(document.checkboxBlock(-1).has_value());
    // Built by hand, as two blocks sharing an index do not come out of parsing. The first one in
    // document order has to win.
    NoteDocument twice{{item("first", {0, std::nullopt, NoteCheckbox{0, false}, false}),
                        item("second", {0, std::nullopt, NoteCheckbox{0, true}, false})}};
    EXPECT_EQ(twice.checkboxBlock(0)->content.text, QStringLiteral("first"));
}

TEST(NoteDocumentTest, InlineRangesAndSuffixes) {
    // The spans overlap on purpose: bold covers 0 to 2, italic 1 to 5 and the unstyled one 4 to 6.
    const NoteInline content{
        "abcdef", {span(0, 2, NoteStyle::bold()), span(1, 4, NoteStyle::italic()), span(4, 2, {})}};
    // The pair is start and end, with the end not included, so a span reaching exactly the end of
    // the text is still valid.
    EXPECT_EQ(content.rangeOf(span(4, 2, {})), (std::pair<qsizetype, qsizetype>(4, 6)));
    // 4 plus 3 is 7, one past the six characters, so there is no range. Nothing is clipped to fit.
    EXPECT_EQ(content.rangeOf(span(4, 3, {})), std::nullopt);
    EXPECT_EQ(content.rangeOf(span(-1, 2, {})), std::nullopt);
    // Adding this start and length would overflow a signed 64-bit number, so the bounds check has
    // to manage without that sum.
    EXPECT_EQ(content.rangeOf(span(1, std::numeric_limits<qint64>::max(), {})), std::nullopt);
    EXPECT_EQ(content.suffixFromUTF16(0), content);
    // Cutting at 2 drops the bold span, which ends there. Italic loses its first unit and moves
    // from 1 to 5 down to 0 to 3, and the last span moves from 4 down to 2.
    EXPECT_EQ(content.suffixFromUTF16(2),
              (NoteInline{"cdef", {span(0, 3, NoteStyle::italic()), span(2, 2, {})}}));
    // A cut beyond the end gives empty content instead of failing.
    EXPECT_EQ(content.suffixFromUTF16(9), (NoteInline{}));
}

TEST(NoteDocumentTest, BlockJsonUsesShortKeysAndReadsBack) {
    struct Case {
        NoteBlock block;
        QByteArray json;
    };
    // Values at their default are left out, such as a quote depth of 0 or a missing link, but a
    // list item writes its depth even when it is 0. Bold and code together share one number in
    // "y". Content without text is not written at all, so the span in the second case is lost.
    const std::vector<Case> cases = {
        {paragraph(""), R"({"k":"p"})"},
        {{NoteBlock::Paragraph{}, {"", {span(0, 1, NoteStyle::bold())}}, 0}, R"({"k":"p"})"},
        {paragraph("x", {span(0, 1, NoteStyle::of({NoteStyle::bold(), NoteStyle::code()}), "https://a")}, 2),
         R"({"c":{"s":[{"l":1,"s":0,"u":"https://a","y":9}],"t":"x"},"k":"p","q":2})"},
        {{NoteBlock::Heading{3}, {"H", {}}, 0}, R"({"c":{"t":"H"},"k":"h","n":3})"},
        {item("t", {1, 4, NoteCheckbox{5, true}, true}),
         R"({"c":{"t":"t"},"k":"li","li":{"c":{"c":true,"i":5},"d":1,"k":true,"o":4}})"},
        {item("t", {0, std::nullopt, std::nullopt, false}), R"({"c":{"t":"t"},"k":"li","li":{"d":0}})"},
        {{NoteBlock::Code{"c"}, {"x", {}}, 0}, R"({"c":{"t":"x"},"k":"code","lang":"c"})"},
        {{NoteBlock::Code{std::nullopt}, {}, 0}, R"({"k":"code"})"},
        {{NoteBlock::Rule{}, {}, 0}, R"({"k":"hr"})"},
        {{NoteBlock::Table{{{NoteTable::Alignment::center}, {{"h", {}}}, {{{"v", {}}}}}}, {}, 0},
         R"({"k":"table","tb":{"a":["c"],"h":[{"t":"h"}],"r":[[{"t":"v"}]]}})"},
    };
    for (const Case& c : cases) {
        // Compares bytes, so the order of keys and the absence of spaces are part of what is
        // checked.
        EXPECT_EQ(CanonicalJson::write(JsonCodec<NoteBlock>::encode(c.block)), c.json);
        NoteBlock expected = c.block;
        // Spans over empty text are not written, so they cannot come back. The expected block has
        // to drop them before the round trip is compared.
        if (expected.content.isEmpty()) {
            expected.content.spans.clear();
        }
        EXPECT_EQ(JsonCodec<NoteBlock>::decode(CanonicalJson::parse(QByteArrayView(c.json)), {}), expected)
            << c.json.toStdString();
    }
    // Covers an unknown kind and a missing one, a heading without its level, a list item without
    // its depth, an unknown alignment, style numbers just outside the accepted range on both
    // sides, a checkbox without its checked state, a string in place of a number, and an array in
    // place of an object.
    const QList<QByteArray> refused = {
        R"({"k":"x"})",
        R"({"n":1})",
        R"({"k":"h"})",
        R"({"k":"li","li":{}})",
        R"({"k":"table","tb":{"a":["q"],"h":[],"r":[]}})",
        R"({"k":"p","c":{"t":"a","s":[{"s":0,"l":1,"y":256}]}})",
        R"({"k":"p","c":{"t":"a","s":[{"s":0,"l":1,"y":-1}]}})",
        R"({"k":"li","li":{"d":0,"c":{"i":0}}})",
        R"({"k":"p","q":"1"})",
        R"([1])",
    };
    for (const QByteArray& json : refused) {
        // The error has to be a JsonError. Filling in a default for a missing or bad value would
        // not pass, and nor would another exception type.
        EXPECT_THROW(JsonCodec<NoteBlock>::decode(CanonicalJson::parse(QByteArrayView(json)), {}), JsonError)
            << json.toStdString();
    }
    // Unknown keys are ignored.
    EXPECT_EQ(JsonCodec<NoteBlock>::decode(CanonicalJson::parse(QByteArrayView(R"({"k":"hr","zz":1})")), {}),
              (NoteBlock{NoteBlock::Rule{}, {}, 0}));
}

// Any text parses: a fixed-seed stream of awkward Markdown fragments never breaks the reader.
TEST(NoteDocumentTest, AnyTextParsesAndSpansFitTheirText) {
    // Besides half-open markers, the pieces include an emoji that takes two UTF-16 units, a letter
    // with a separate combining accent and a lone surrogate, so that offsets counted in characters
    // instead of units would go wrong.
    const QStringList pieces = {"*",       "**",
                                "_",       "~~",
                                "`",       "``",
                                "[",       "]",
                                "(",       ")",
                                "![",      "<",
                                ">",       "&",
                                "&#0;",    "\\",
                                "#",       "- ",
                                "1. ",     "> ",
                                "|",       "---",
                                "```",     "\n",
                                "\n\n",    "    ",
                                "\t",      " ",
                                "[ ] ",    "[x] ",
                                "word",    QString::fromUtf8("😀"),
                                "e\u0301", QString(QChar(0xD800)),
                                "<div>",   "<!--",
                                "-->",     "http://x",
                                ":-:",     "\r"};
    // With a fixed seed, the same standard library draws the same texts on each run, so a failure
    // can be repeated.
    std::mt19937 random(42);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 80);
    std::vector<QString> texts;
    for (int i = 0; i < 2000; ++i) {
        QString text;
        // The length is drawn once per text. A draw of 0 leaves the text empty, which must parse
        // too.
        for (int n = length(random); n > 0; --n) {
            text += pieces[pick(random)];
        }
        texts.push_back(text);
    }
    // Thousands of nested quotes, list markers and image brackets would exhaust the stack if the
    // parser descended one call per level without a limit.
    texts.push_back(QStringLiteral("> ").repeated(5000) + QStringLiteral("deep"));
    texts.push_back(QStringLiteral("- ").repeated(5000) + QStringLiteral("deep"));
    texts.push_back(QStringLiteral("![").repeated(5000) + QStringLiteral("](u)").repeated(5000));
    // Long runs of openers and closers also show up pairing that searches all earlier markers
    // again for each new one, since the test would then become very slow.
    texts.push_back(QStringLiteral("*a ").repeated(5000) + QStringLiteral("a* ").repeated(5000));
    texts.push_back(QString(100000, QLatin1Char('*')));
    for (const QString& text : texts) {
        const NoteDocument document = NoteDocument::parsing(text);
        // Counts on across all blocks of one document and starts again for the next text.
        qint64 checkboxes = 0;
        for (const NoteBlock& block : document.blocks) {
            for (const NoteSpan& s : block.content.spans) {
                // Code that applies a style may cut the text by the span's range, so a span that
                // does not fit must never leave the parser. The failing text is printed so that it
                // can become a case of its own.
                ASSERT_TRUE(block.content.rangeOf(s).has_value()) << text.toStdString();
            }
            if (const auto checkbox = block.checkbox()) {
                // Indexes must run 0, 1, 2 in block order, without gaps or repeats, because
                // checkboxBlock looks a box up by that number.
                ASSERT_EQ(checkbox->index, checkboxes++);
            }
        }
    }
}
