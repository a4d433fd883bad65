/*
 * Reads every '<' and '&' of a text twice, once with NoteInlineScanner and once with anchored
 * regular expressions, and requires both answers to agree. A list of chosen texts covers the
 * limits of the constructs, and seeded random texts cover combinations of them. One scanner serves
 * a whole text, so whatever it keeps from one position is also tested at later ones. The patterns
 * give only the length of an entity, so its decoded text is compared with a separate table.
 */
#include "VorlenkCore/Notes/NoteInlineScanner.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Match = NoteInlineScanner::Match;

// The patterns the scanner stands for, read with a regular expression anchored at the position: the
// slow but plain statement of what each construct is.
struct Reference {
    static std::optional<Match> anchored(const QRegularExpression& expression, const QString& text,
                                         qsizetype at, int group) {
        // Without the anchor option the expression would search forward and report a construct
        // that starts after the asked position. The length takes in the whole match, angle
        // brackets included, while the text is only the chosen group.
        const auto match = expression.match(text, at, QRegularExpression::NormalMatch,
                                            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return std::nullopt;
        return Match{match.capturedLength(), match.captured(group)};
    }

    static std::optional<Match> uri(const QString& text, qsizetype at) {
        // One letter plus 1 to 31 more characters make a scheme of 2 to 32. In the cases below,
        // "h:" and "x:" are therefore too short, 32 letters pass and 33 fail.
        static const QRegularExpression pattern(
            QStringLiteral("<([A-Za-z][A-Za-z0-9+.\\-]{1,31}:[^<>\\x00-\\x20]*)>"));
        return anchored(pattern, text, at, 1);
    }
    static std::optional<Match> email(const QString& text, qsizetype at) {
        // A domain label is one alphanumeric, or two with up to 61 characters between them, so it
        // holds at most 63 and cannot begin or end with a hyphen. This is why 63 times x passes
        // below and 64 times fails.
        static const QRegularExpression pattern(QStringLiteral(
            "<([a-zA-Z0-9.!#$%&'*+/=?^_`{|}~\\-]+@[a-zA-Z0-9](?:[a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])?"
            "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])?)*)>"));
        return anchored(pattern, text, at, 1);
    }
    static std::optional<Match> html(const QString& text, qsizetype at) {
        // The alternatives are opening tag, closing tag, comment, processing instruction,
        // declaration and CDATA section. The lazy repeats stop at the first closer. Opener and
        // closer may not share characters: a comment needs at least the seven characters of
        // "<!---->", so the same text with one or two hyphens fewer is no comment. An attribute
        // needs white space before it, even after a quoted value.
        static const QRegularExpression pattern(QStringLiteral(
            "<[A-Za-z][A-Za-z0-9\\-]*(?:\\s+[A-Za-z_:][A-Za-z0-9_.:\\-]*(?:\\s*=\\s*(?:[^\\s\"'=<>`]+|'[^']*'"
            "|\"[^\"]*\"))?)*"
            "\\s*/?>|</[A-Za-z][A-Za-z0-9\\-]*\\s*>|<!--[\\s\\S]*?-->|<\\?[\\s\\S]*?\\?>|<![A-Za-z][^>]*>|"
            "<!\\[CDATA\\[[\\s\\S]*?\\]\\]>"));
        return anchored(pattern, text, at, 0);
    }
    // The entity's decoded text is checked by the table below; here only where it ends.
    static std::optional<qsizetype> entityLength(const QString& text, qsizetype at) {
        // Limits are six hexadecimal digits, seven decimal digits, or a name of 2 to 32
        // characters. Whether the number is a valid character plays no part here.
        static const QRegularExpression pattern(
            QStringLiteral("&(?:#[xX]([0-9a-fA-F]{1,6})|#([0-9]{1,7})|([A-Za-z][A-Za-z0-9]{1,31}));"));
        const auto match = anchored(pattern, text, at, 0);
        return match ? std::optional(match->length) : std::nullopt;
    }
};

void expectSameAsReference(const QString& text) {
    // The scanner lives through the whole loop on purpose: a new one at each position would never
    // show a stale remembered result.
    NoteInlineScanner scanner(text);
    for (qsizetype at = 0; at < text.size(); ++at) {
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(text).arg(at).toStdString());
        // All three readers are asked at each '<', so a reader that accepts another one's
        // construct fails too.
        if (text[at] == u'<') {
            EXPECT_EQ(scanner.uriAutolink(at), Reference::uri(text, at));
            EXPECT_EQ(scanner.emailAutolink(at), Reference::email(text, at));
            EXPECT_EQ(scanner.html(at), Reference::html(text, at));
        } else if (text[at] == u'&') {
            const auto found = scanner.entity(at);
            const auto expected = Reference::entityLength(text, at);
            // A well-formed name that is not in the table is no entity.
            if (found) {
                // This also fails when the pattern found nothing, because a length never equals an
                // empty optional.
                EXPECT_EQ(found->length, expected);
            } else if (expected) {
                EXPECT_NE(text.mid(at + 1, 1), QStringLiteral("#")) << "numeric references always decode";
            }
        }
    }
}

TEST(NoteInlineScannerTest, HtmlAndEntityInputsReadAsThePatternsSay) {
    // Many cases come in pairs on both sides of a limit. The adjacent literals "<?" and "?>" join
    // into one text; they are split because the last three characters, written together, form a
    // trigraph in older C++ standards.
    const QStringList cases{"<a>",
                            "<a/>",
                            "<a />",
                            "<a-1 b>",
                            "<a b=c>",
                            "<a b = c>",
                            "<a b= >",
                            "<a b=\"x>\" c='y'>",
                            "<a b=\"x>",
                            "<a b='x' c>",
                            "<a b=\"x\"c>",
                            "<a :x _y z.w-v>",
                            "<a b=`c>",
                            "<a\nb\n=\nc\n/>",
                            "<a\vb>",
                            "<1a>",
                            "< a>",
                            "</a>",
                            "</a >",
                            "</a b>",
                            "</1>",
                            "<!-- x -->",
                            "<!-->",
                            "<!--->",
                            "<!---->",
                            "<!-- a -- b -->",
                            "<?php x ?>",
                            "<?>",
                            "<?"
                            "?>",
                            "<!DOCTYPE html>",
                            "<!x",
                            "<![CDATA[ a ]] ]]>",
                            "<![CDATA[",
                            "<![cdata[x]]>",
                            "<http://example.com/a?b=c>",
                            "<http://a b>",
                            "<h:>",
                            "<a1+.-:x>",
                            "<x:y>",
                            "<abcdefghijklmnopqrstuvwxyzabcdef:x>",
                            "<abcdefghijklmnopqrstuvwxyzabcdefg:x>",
                            "<mailto:a@b.c>",
                            "<a@b>",
                            "<a.b+c@d-e.f>",
                            "<a@-b>",
                            "<a@b->",
                            "<a@b.>",
                            "<a@.b>",
                            "<@b>",
                            "<a@b..c>",
                            "<a@" + QString(63, u'x') + ">",
                            "<a@" + QString(64, u'x') + ">",
                            "<a@b.c.d.e>",
                            "&amp;",
                            "&AMP;",
                            "&lt;&gt;",
                            "&nbsp",
                            "&#35;",
                            "&#x23;",
                            "&#X2f;",
                            "&#1234567;",
                            "&#12345678;",
                            "&#x123456;",
                            "&#x1234567;",
                            "&#0;",
                            "&#x110000;",
                            "&#xD800;",
                            "&#;",
                            "&#x;",
                            "&a;",
                            "&ab;",
                            "&" + QString(32, u'a') + ";",
                            "&" + QString(33, u'a') + ";",
                            "&1a;",
                            "&&amp;",
                            "a<b<c>>&amp;<"};
    for (const QString& text : cases)
        expectSameAsReference(text);
}

TEST(NoteInlineScannerTest, EntitiesDecodeToTheirCharacters) {
    // The length counts the source from '&' to ';' and leaves out what follows, so "&hellip;x"
    // gives 8. Zero, a surrogate and 1114112 (0x110000, one past the last code point) decode to
    // the replacement character instead of being refused.
    const std::vector<std::pair<QString, std::optional<Match>>> cases{
        {"&amp;", Match{5, "&"}},
        {"&hellip;x", Match{8, QString(QChar(0x2026))}},
        {"&#35;", Match{5, "#"}},
        {"&#x1F600;", Match{9, QString::fromUcs4(U"\U0001F600", 1)}},
        {"&#0;", Match{4, QString(QChar::ReplacementCharacter)}},
        {"&#xD800;", Match{8, QString(QChar::ReplacementCharacter)}},
        {"&#1114112;", Match{10, QString(QChar::ReplacementCharacter)}},
        {"&unknown;", std::nullopt},
        {"&amp", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NoteInlineScanner(text).entity(0), expected) << text.toStdString();
}

// Random texts over the characters these constructs are made of, each read at every position both ways.
TEST(NoteInlineScannerTest, RandomTextsReadAsThePatternsSay) {
    // Repeating '<', '&' and '>' makes openers and closers more frequent. The accented letter
    // checks that only ASCII letters count in names.
    const QString alphabet = QStringLiteral("<<<&&>>/!?-[]CDAT=\"'` \n\tab1x#;:@._+~é");
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(18);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        // The upper bound is exclusive, so lengths run from 1 to 24.
        const int length = 1 + int(random.bounded(24));
        for (int i = 0; i < length; ++i)
            text += alphabet[qsizetype(random.bounded(alphabet.size()))];
        expectSameAsReference(text);
    }
}

// Closing markers are searched once for many openings; every opening still finds its own closer.
TEST(NoteInlineScannerTest, RememberedClosersServeEveryLaterOpening) {
    const QString text =
        QStringLiteral("<!-- a <!-- b --> <? c <? d ?> <!e <!f > <![CDATA[ <![CDATA[ ]]> <!-- ");
    expectSameAsReference(text);
    // This scanner is asked out of order, the inner opening before position 0. Both end at the
    // same closer, so the outer match contains the inner opening. The last opening has closers
    // only before it and must find none.
    NoteInlineScanner scanner(text);
    EXPECT_EQ(scanner.html(text.indexOf(u"<!-- b"))->text, QStringLiteral("<!-- b -->"));
    EXPECT_EQ(scanner.html(0)->text, QStringLiteral("<!-- a <!-- b -->"));
    EXPECT_FALSE(scanner.html(text.lastIndexOf(u"<!--")));
}

} // namespace
} // namespace vorlenk
