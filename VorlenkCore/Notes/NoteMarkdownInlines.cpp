/*
 * Splits the text of one block into runs that each carry flags and at most one link. A scan from
 * left to right fills a list of pieces: finished nodes, and delimiters and brackets whose meaning
 * depends on what follows. A "]" with a destination folds the pieces since its opener into a link
 * or image, after pairing the delimiters among them; those left are paired once the scan ends. The
 * resulting tree is then flattened, with flags and links handed down from parent to child.
 * Whatever finds no partner becomes literal text, so no input is refused.
 */
#include "VorlenkCore/Notes/NoteMarkdownInlines.h"

#include "VorlenkCore/Notes/NoteInlineScanner.h"
#include "VorlenkCore/Notes/NoteParser.h"

#include <QHash>
#include <array>
#include <list>
#include <map>
#include <tuple>

namespace vorlenk::NoteMarkdown {

namespace {

struct Node {
    enum class Type { text, code, softBreak, lineBreak, html, emphasis, strong, strike, link, image };
    Type type = Type::text;
    QString text;
    QString url;
    std::vector<Node> children;

    Node() = default;
    Node(Type type, QString text, QString url, std::vector<Node> children)
        : type(type), text(std::move(text)), url(std::move(url)), children(std::move(children)) {}
    // Declared because the destructor below would suppress the implicit moves. They also make Node
    // move-only, so a subtree has one owner.
    Node(Node&&) = default;
    Node& operator=(Node&&) = default;
    // Nesting can be as deep as the text is long, so the tree is taken apart without recursion.
    ~Node() {
        // Each node is destroyed only after its children have moved to pending, so the destructor
        // call for it finds nothing left to descend into.
        std::vector<Node> pending = std::move(children);
        while (!pending.empty()) {
            Node last = std::move(pending.back());
            pending.pop_back();
            for (Node& child : last.children) {
                pending.push_back(std::move(child));
            }
            last.children.clear();
        }
    }
};

// An entry of the working list: a finished node, a run of emphasis delimiters still to be paired,
// or a "[" / "![" that a later "]" may close into a link or image.
struct Piece {
    Node node;
    bool isDelimiter = false;
    char16_t character = 0;
    qsizetype count = 0;
    bool canOpen = false;
    bool canClose = false;
    // Rises along the list for pieces the reader adds, and processEmphasis() compares it as a
    // position. The nodes that processEmphasis() inserts keep 0, which does no harm because only
    // delimiters are compared.
    qint64 order = 0;
    bool isBracket = false;
    bool isImage = false;
    // Cleared for a "[" that already has a link inside it; its "]" is then plain text.
    bool bracketActive = true;
};
using Pieces = std::list<Piece>;

// Uses emplace_back() because a move-only Node cannot be taken out of an initializer list.
std::vector<Node> textNodes(const QString& text) {
    std::vector<Node> nodes;
    nodes.emplace_back(Node::Type::text, text, QString(), std::vector<Node>{});
    return nodes;
}

// The characters that a backslash can escape.
bool isAsciiPunctuation(QChar c) {
    return c.unicode() < 128 && c.isPrint() && !c.isLetterOrNumber() && c != QLatin1Char(' ');
}
bool isWhitespace(QChar c) {
    return c.isSpace();
}
// Wider than the ASCII set above: Unicode punctuation and symbols, for judging the two sides of a
// delimiter run.
bool isPunctuation(QChar c) {
    return c.isPunct() || c.isSymbol();
}

// The source text of a piece without a partner. For a partly used run that is what count has left:
// in "**a*" one star is paired and the other stays text.
QString literal(const Piece& piece) {
    if (piece.isDelimiter) {
        return QString(piece.count, QChar(piece.character));
    }
    return piece.node.text;
}

// Moves the nodes out, so the pieces are not to be read afterwards. Neighbouring text nodes stay
// separate here; flatten() joins them.
std::vector<Node> nodesOf(Pieces& pieces) {
    std::vector<Node> nodes;
    nodes.reserve(pieces.size());
    for (Piece& piece : pieces) {
        if (piece.isDelimiter || piece.isBracket) {
            nodes.push_back({Node::Type::text, literal(piece), {}, {}});
        } else {
            nodes.push_back(std::move(piece.node));
        }
    }
    return nodes;
}

// Pairs emphasis, strong emphasis and strikethrough delimiters as CommonMark does: closers left to
// right, each with the nearest fitting opener. The search floor per kind of closer keeps long
// unmatched runs linear.
void processEmphasis(Pieces& pieces) {
    // The key holds what the match test takes from the closer, so after a failed search a later
    // closer with the same key need not look at the same stretch again. Tildes come in runs of one
    // or two here, so for them count % 3 is the count itself.
    std::map<std::tuple<char16_t, bool, qsizetype>, qint64> floors;
    auto closer = pieces.begin();
    while (closer != pieces.end()) {
        if (!closer->isDelimiter || !closer->canClose) {
            ++closer;
            continue;
        }
        const auto key = std::make_tuple(closer->character, closer->canOpen, closer->count % 3);
        const auto floor = floors.find(key);
        const qint64 bottom = floor == floors.end() ? -1 : floor->second;
        auto opener = closer;
        bool found = false;
        while (opener != pieces.begin()) {
            --opener;
            if (!opener->isDelimiter) {
                continue;
            }
            // Order falls towards the front, so all that lies beyond this piece has been searched
            // in vain before.
            if (opener->order <= bottom) {
                break;
            }
            if (opener->character != closer->character || !opener->canOpen) {
                continue;
            }
            if (closer->character == u'~') {
                found = opener->count == closer->count;
            } else {
                // In "*foo**bar*" the middle run could both open and close, and 1 + 2 is a
                // multiple of 3, so it pairs with neither star. The outer two then form one
                // emphasis around "foo**bar".
                const bool oddMatch = (opener->canClose || closer->canOpen) &&
                                      (opener->count + closer->count) % 3 == 0 &&
                                      !(opener->count % 3 == 0 && closer->count % 3 == 0);
                found = !oddMatch;
            }
            if (found) {
                break;
            }
        }
        if (!found) {
            // Nothing before this closer opens it, but the closer itself may still open a later one.
            floors[key] = closer->order - 1;
            // A run that found no opener and cannot open either becomes text at once, so later
            // searches pass over it.
            if (!closer->canOpen) {
                closer->node = {Node::Type::text, literal(*closer), {}, {}};
                closer->isDelimiter = false;
                closer->count = 0;
            }
            ++closer;
            continue;
        }
        // For "***a***" the first round takes two from each side and makes strong, which leaves
        // one and one. The closer is not advanced while it has characters left, so the next round
        // wraps the result in emphasis.
        qsizetype used = 1;
        Node::Type type = Node::Type::emphasis;
        if (closer->character == u'~') {
            used = closer->count;
            type = Node::Type::strike;
        } else if (opener->count >= 2 && closer->count >= 2) {
            used = 2;
            type = Node::Type::strong;
        }
        // Runs still unpaired between the two move into the new node and become text through
        // nodesOf(), so pairs never cross. The list keeps iterators to other pieces valid through
        // the splice, insert and erase, which opener and closer depend on.
        Pieces inner;
        inner.splice(inner.end(), pieces, std::next(opener), closer);
        Piece wrapped;
        wrapped.node = {type, {}, {}, nodesOf(inner)};
        pieces.insert(closer, std::move(wrapped));
        opener->count -= used;
        closer->count -= used;
        if (opener->count == 0) {
            pieces.erase(opener);
        }
        if (closer->count == 0) {
            closer = pieces.erase(closer);
        }
    }
}

// Keeps a reference to the text, which must outlive the reader. read() moves the nodes out of the
// pieces, so a reader serves for one call.
class InlineReader {
public:
    explicit InlineReader(const QString& text) : s(text), scanner(text) {}

    std::vector<Node> read() {
        // Each branch has to move pos forward, or the loop would not end.
        while (pos < s.size()) {
            const QChar c = s[pos];
            switch (c.unicode()) {
            case '\n':
                lineEnd(false);
                break;
            case '\\':
                backslash();
                break;
            case '`':
                codeSpan();
                break;
            case '*':
            case '_':
            case '~':
                delimiterRun(c.unicode());
                break;
            case '[':
                openBracket(false, 1);
                break;
            case '!':
                if (pos + 1 < s.size() && s[pos + 1] == QLatin1Char('[')) {
                    openBracket(true, 2);
                } else {
                    appendText(QStringLiteral("!"));
                    ++pos;
                }
                break;
            case ']':
                closeBracket();
                break;
            case '<':
                angle();
                break;
            case '&':
                entity();
                break;
            default:
                plainText();
                break;
            }
        }
        processEmphasis(pieces);
        return nodesOf(pieces);
    }

private:
    // Must name the same characters as the switch in read(). One named only here would stop
    // plainText() without progress and loop for ever; one named only there would be swallowed as
    // plain text.
    static bool isSpecial(QChar c) {
        switch (c.unicode()) {
        case '\n':
        case '\\':
        case '`':
        case '*':
        case '_':
        case '~':
        case '[':
        case '!':
        case ']':
        case '<':
        case '&':
            return true;
        default:
            return false;
        }
    }

    void plainText() {
        const qsizetype start = pos;
        while (pos < s.size() && !isSpecial(s[pos])) {
            ++pos;
        }
        appendText(s.sliced(start, pos - start));
    }

    // Adds to the text piece before it where there is one, so lineEnd() finds the trailing spaces
    // of a line in a single piece.
    void appendText(const QString& text) {
        if (!pieces.empty()) {
            Piece& last = pieces.back();
            if (!last.isDelimiter && !last.isBracket && last.node.type == Node::Type::text) {
                last.node.text += text;
                return;
            }
        }
        push({Node::Type::text, text, {}, {}});
    }

    void push(Node node) {
        Piece piece;
        piece.node = std::move(node);
        piece.order = nextOrder++;
        pieces.push_back(std::move(piece));
    }

    // A line end: a hard break after two spaces (or a backslash), otherwise a soft one. Spaces at the
    // end of the line and at the start of the next are not text.
    void lineEnd(bool hard) {
        if (!pieces.empty() && !pieces.back().isDelimiter && !pieces.back().isBracket &&
            pieces.back().node.type == Node::Type::text) {
            QString& text = pieces.back().node.text;
            qsizetype spaces = 0;
            while (spaces < text.size() && text[text.size() - 1 - spaces] == QLatin1Char(' ')) {
                ++spaces;
            }
            // "a" with two spaces before the line end makes a hard break, with one space a soft
            // one. The text is "a" in both cases.
            hard = hard || spaces >= 2;
            text.chop(spaces);
        }
        push({hard ? Node::Type::lineBreak : Node::Type::softBreak,
              hard ? QStringLiteral("\n") : QStringLiteral(" "),
              {},
              {}});
        ++pos;
        while (pos < s.size() && (s[pos] == QLatin1Char(' ') || s[pos] == QLatin1Char('\t'))) {
            ++pos;
        }
    }

    void backslash() {
        if (pos + 1 < s.size() && s[pos + 1] == QLatin1Char('\n')) {
            ++pos;
            lineEnd(true);
            return;
        }
        // Before other characters the backslash is text itself, so "\d" stays as it is.
        if (pos + 1 < s.size() && isAsciiPunctuation(s[pos + 1])) {
            appendText(QString(s[pos + 1]));
            pos += 2;
            return;
        }
        appendText(QStringLiteral("\\"));
        ++pos;
    }

    qsizetype runLength(qsizetype from, QChar c) const {
        qsizetype end = from;
        while (end < s.size() && s[end] == c) {
            ++end;
        }
        return end - from;
    }

    void codeSpan() {
        const qsizetype ticks = runLength(pos, QLatin1Char('`'));
        qsizetype search = pos + ticks;
        // Looks for a run of exactly the same length. In "`` a`b ``" the single backtick is passed
        // over and the second pair closes the span, with "a`b" as its content.
        while (search < s.size()) {
            const qsizetype next = s.indexOf(QLatin1Char('`'), search);
            if (next < 0) {
                break;
            }
            const qsizetype length = runLength(next, QLatin1Char('`'));
            if (length == ticks) {
                QString content = s.sliced(pos + ticks, next - pos - ticks);
                content.replace(QLatin1Char('\n'), QLatin1Char(' '));
                // One space goes from each side, so that code can begin or end with a backtick.
                // Content made of spaces only is kept.
                if (content.size() >= 2 && content.front() == QLatin1Char(' ') &&
                    content.back() == QLatin1Char(' ') && !content.trimmed().isEmpty()) {
                    content = content.sliced(1, content.size() - 2);
                }
                push({Node::Type::code, content, {}, {}});
                pos = next + length;
                return;
            }
            search = next + length;
        }
        // Without a closing run the opening one is skipped as a whole, so no shorter part of it is
        // tried as an opener.
        appendText(QString(ticks, QLatin1Char('`')));
        pos += ticks;
    }

    void delimiterRun(char16_t character) {
        const qsizetype count = runLength(pos, QChar(character));
        // Both ends of the text count as white space.
        const QChar before = pos > 0 ? s[pos - 1] : QLatin1Char('\n');
        const QChar after = pos + count < s.size() ? s[pos + count] : QLatin1Char('\n');
        pos += count;
        if (character == u'~' && count > 2) {
            appendText(QString(count, QChar(character)));
            return;
        }
        // A run is left-flanking if text follows it directly and right-flanking if text stands
        // directly before it. Punctuation on that side counts only when the other side is white
        // space or punctuation.
        const bool leftFlanking =
            !isWhitespace(after) && (!isPunctuation(after) || isWhitespace(before) || isPunctuation(before));
        const bool rightFlanking =
            !isWhitespace(before) && (!isPunctuation(before) || isWhitespace(after) || isPunctuation(after));
        Piece piece;
        piece.isDelimiter = true;
        piece.character = character;
        piece.count = count;
        piece.order = nextOrder++;
        // An underscore between letters neither opens nor closes, so "snake_case_name" stays
        // whole, while "a*b*c" gets emphasis.
        if (character == u'_') {
            piece.canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
            piece.canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
        } else {
            piece.canOpen = leftFlanking;
            piece.canClose = rightFlanking;
        }
        pieces.push_back(std::move(piece));
    }

    void openBracket(bool image, qsizetype width) {
        Piece piece;
        piece.node = {Node::Type::text, image ? QStringLiteral("![") : QStringLiteral("["), {}, {}};
        piece.isBracket = true;
        piece.isImage = image;
        piece.order = nextOrder++;
        pieces.push_back(std::move(piece));
        // The bracket stands as text in pieces until a "]" turns it into a link. The iterator
        // stays valid while more pieces are added.
        brackets.push_back(std::prev(pieces.end()));
        pos += width;
    }

    void closeBracket() {
        if (brackets.empty()) {
            appendText(QStringLiteral("]"));
            ++pos;
            return;
        }
        const auto opener = brackets.back();
        // Popped whatever happens next: an opener gets one try, and if that fails it remains in
        // pieces as literal text.
        brackets.pop_back();
        if (!opener->bracketActive) {
            appendText(QStringLiteral("]"));
            ++pos;
            return;
        }
        qsizetype end = 0;
        const auto destination = inlineDestination(pos + 1, end);
        if (!destination) {
            appendText(QStringLiteral("]"));
            ++pos;
            return;
        }
        Pieces inner;
        // The openers left in brackets all stand before this one, so none of them is moved away.
        inner.splice(inner.end(), pieces, std::next(opener), pieces.end());
        // Pairing within the link first keeps emphasis from crossing its border: the two stars in
        // "*[a*](u)" do not find each other.
        processEmphasis(inner);
        const bool image = opener->isImage;
        pieces.erase(opener);
        push({image ? Node::Type::image : Node::Type::link, {}, *destination, nodesOf(inner)});
        if (!image) {
            // No links inside links.
            for (auto& earlier : brackets) {
                // An image may still contain a link, as in "![[a](u)](v)".
                if (!earlier->isImage) {
                    earlier->bracketActive = false;
                }
            }
        }
        pos = end;
    }

    // Passes at most one line end, so a destination or title may stand on the next line.
    qsizetype skipSpaces(qsizetype at) const {
        bool newline = false;
        while (at < s.size() && (s[at] == QLatin1Char(' ') || s[at] == QLatin1Char('\t') ||
                                 (s[at] == QLatin1Char('\n') && !newline))) {
            newline = newline || s[at] == QLatin1Char('\n');
            ++at;
        }
        return at;
    }

    // "(destination "title")" right after "]"; the unescaped destination, with end set past ")".
    std::optional<QString> inlineDestination(qsizetype at, qsizetype& end) const {
        if (at >= s.size() || s[at] != QLatin1Char('(')) {
            return std::nullopt;
        }
        at = skipSpaces(at + 1);
        QString destination;
        // The form in angle brackets may contain spaces. A line end or an unescaped "<" inside it
        // refuses the link.
        if (at < s.size() && s[at] == QLatin1Char('<')) {
            qsizetype close = at + 1;
            while (close < s.size() && s[close] != QLatin1Char('>')) {
                if (s[close] == QLatin1Char('\n') || s[close] == QLatin1Char('<')) {
                    return std::nullopt;
                }
                close += s[close] == QLatin1Char('\\') && close + 1 < s.size() ? 2 : 1;
            }
            if (close >= s.size()) {
                return std::nullopt;
            }
            destination = s.sliced(at + 1, close - at - 1);
            at = close + 1;
        } else {
            const qsizetype start = at;
            // Parentheses must balance: in "(b(c)d)" the depth goes to 1 and back, and the ")" at
            // depth 0 ends the destination "b(c)d". More than 32 open levels refuse the link.
            int depth = 0;
            while (at < s.size()) {
                const QChar c = s[at];
                if (c == QLatin1Char('\\') && at + 1 < s.size() && isAsciiPunctuation(s[at + 1])) {
                    at += 2;
                    continue;
                }
                if (c.isSpace() || c.category() == QChar::Other_Control) {
                    break;
                }
                if (c == QLatin1Char('(')) {
                    if (++depth > 32) {
                        return std::nullopt;
                    }
                } else if (c == QLatin1Char(')')) {
                    if (depth == 0) {
                        break;
                    }
                    --depth;
                }
                ++at;
            }
            if (depth != 0) {
                return std::nullopt;
            }
            destination = s.sliced(start, at - start);
        }
        const qsizetype beforeTitle = at;
        at = skipSpaces(at);
        // A title needs white space before it. It has to be closed, but it is only skipped and not
        // returned.
        if (at < s.size() && at > beforeTitle &&
            (s[at] == QLatin1Char('"') || s[at] == QLatin1Char('\'') || s[at] == QLatin1Char('('))) {
            const QChar close = s[at] == QLatin1Char('(') ? QLatin1Char(')') : s[at];
            qsizetype title = at + 1;
            while (title < s.size() && s[title] != close) {
                title += s[title] == QLatin1Char('\\') && title + 1 < s.size() ? 2 : 1;
            }
            if (title >= s.size()) {
                return std::nullopt;
            }
            at = skipSpaces(title + 1);
        }
        if (at >= s.size() || s[at] != QLatin1Char(')')) {
            return std::nullopt;
        }
        // Written on success only. An empty destination, as in "[a]()", is a success too.
        end = at + 1;
        return unescaped(destination);
    }

    // Runs after the destination has been cut out, so the scan above still sees which characters
    // were escaped. An escaped "&" is copied and starts no entity.
    static QString unescaped(const QString& text) {
        QString result;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\\') && i + 1 < text.size() && isAsciiPunctuation(text[i + 1])) {
                result += text[++i];
            } else if (text[i] == QLatin1Char('&')) {
                qsizetype length = 0;
                if (const auto decoded = entityAt(text, i, length)) {
                    result += *decoded;
                    // One less than the length, because the loop itself adds one.
                    i += length - 1;
                } else {
                    result += text[i];
                }
            } else {
                result += text[i];
            }
        }
        return result;
    }

    // Uses a scanner of its own, since positions here count from the start of the destination and
    // not of the whole text.
    static std::optional<QString> entityAt(const QString& text, qsizetype at, qsizetype& length) {
        const auto match = NoteInlineScanner(text).entity(at);
        if (!match)
            return std::nullopt;
        length = match->length;
        return match->text;
    }

    void entity() {
        if (const auto match = scanner.entity(pos)) {
            appendText(match->text);
            pos += match->length;
        } else {
            appendText(QStringLiteral("&"));
            ++pos;
        }
    }

    // The first reading that fits wins, and a "<" that fits none is text. Autolinks show their
    // address as their text; for mail only the target gets the "mailto:".
    void angle() {
        if (const auto uri = scanner.uriAutolink(pos)) {
            push({Node::Type::link, {}, uri->text, textNodes(uri->text)});
            pos += uri->length;
        } else if (const auto mail = scanner.emailAutolink(pos)) {
            push({Node::Type::link, {}, QStringLiteral("mailto:") + mail->text, textNodes(mail->text)});
            pos += mail->length;
        } else if (const auto tag = scanner.html(pos)) {
            push({Node::Type::html, tag->text, {}, {}});
            pos += tag->length;
        } else {
            appendText(QStringLiteral("<"));
            ++pos;
        }
    }

    const QString& s;
    NoteInlineScanner scanner;
    qsizetype pos = 0;
    Pieces pieces;
    std::vector<Pieces::iterator> brackets;
    qint64 nextOrder = 0;
};

// Walks the tree with an explicit stack: nesting can be as deep as the text is long.
std::vector<InlineRun> flatten(const std::vector<Node>& roots) {
    // One level of the walk: next is the node to take when the walk returns to this level, and
    // flags and link are what its nodes inherit.
    struct Frame {
        const std::vector<Node>* nodes;
        size_t next;
        quint16 flags;
        std::optional<QUrl> link;
    };
    std::vector<InlineRun> runs;
    runs.reserve(roots.size());
    const auto append = [&runs](const QString& text, quint16 flags, const std::optional<QUrl>& link) {
        if (text.isEmpty()) {
            return;
        }
        // A break keeps a run of its own, so two in a row stay two. Other neighbours with equal
        // flags and link are joined, such as the three text nodes of "2 * 3".
        const bool breaks = flags & (NoteParser::softBreak | NoteParser::lineBreak);
        if (!runs.empty() && !breaks && runs.back().flags == flags && runs.back().link == link) {
            runs.back().text += text;
            return;
        }
        runs.push_back({text, flags, link});
    };
    std::vector<Frame> stack{{&roots, 0, 0, std::nullopt}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.nodes->size()) {
            stack.pop_back();
            continue;
        }
        const Node& node = (*frame.nodes)[frame.next++];
        // Copied before the switch, because push_back() on the stack can move the frames and leave
        // the reference dangling.
        const quint16 flags = frame.flags;
        const std::optional<QUrl> link = frame.link;
        switch (node.type) {
        case Node::Type::text:
            append(node.text, flags, link);
            break;
        case Node::Type::code:
            append(node.text, flags | NoteParser::code, link);
            break;
        case Node::Type::softBreak:
            append(node.text, flags | NoteParser::softBreak, link);
            break;
        case Node::Type::lineBreak:
            append(node.text, flags | NoteParser::lineBreak, link);
            break;
        case Node::Type::html:
            append(node.text, flags | NoteParser::inlineHTML, link);
            break;
        case Node::Type::emphasis:
            // Flags add up on the way down, so strong text inside emphasis carries both bits.
            stack.push_back({&node.children, 0, quint16(flags | NoteParser::emphasized), link});
            break;
        case Node::Type::strong:
            stack.push_back({&node.children, 0, quint16(flags | NoteParser::stronglyEmphasized), link});
            break;
        case Node::Type::strike:
            stack.push_back({&node.children, 0, quint16(flags | NoteParser::strikethrough), link});
            break;
        case Node::Type::link:
        case Node::Type::image: {
            // Links and images are written alike: the content gets the address as its link, so an
            // image shows as its description. With an empty or invalid address the content keeps
            // the link inherited from outside, if there is one.
            const QUrl url(node.url, QUrl::TolerantMode);
            stack.push_back(
                {&node.children, 0, flags, url.isEmpty() || !url.isValid() ? link : std::optional(url)});
            break;
        }
        }
    }
    return runs;
}

} // namespace

// Empty text gives no runs. The tree is a temporary that lives until flatten() returns, which the
// pointers on its stack need.
std::vector<InlineRun> inlineRuns(const QString& text) {
    InlineReader reader(text);
    return flatten(reader.read());
}

} // namespace vorlenk::NoteMarkdown
