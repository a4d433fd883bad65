/*
 * Turns Markdown text into attribute runs in two passes. The first takes the text line by line and
 * grows a tree of blocks: a line descends through the blocks still open, may then start new ones,
 * and what is left of it joins a leaf. The second walks the finished tree in text order and gives
 * each run the stack of blocks around it, innermost first. Paragraphs, headings and table cells
 * pass through the inline rules there, while code and HTML keep their text as it is. Both passes
 * draw ids from one counter, so table rows and cells get numbers that no block has.
 */
#include "VorlenkCore/Notes/NoteMarkdown.h"

#include "VorlenkCore/Notes/NoteMarkdownInlines.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>

namespace vorlenk::NoteMarkdown {

namespace {

using Component = NoteParser::Component;
using ComponentKind = Component::Kind;
using Alignment = Component::ColumnAlignment;

// Deeper containers are not opened: their markers stay text. Keeps the tree shallow for any input.
constexpr int maxContainerDepth = 32;

// A node of the block tree. Children are owned through unique_ptr, so the pointers that add()
// returns and that parent holds stay valid while siblings are added. Only the last child of a
// block can be open, so the open blocks form a single path down from the document.
struct Block {
    // The order counts: isLeaf() compares with paragraph, so types that hold other blocks must
    // stand before it and types that hold text or nothing from there on.
    enum class Type {
        document,
        blockQuote,
        list,
        item,
        paragraph,
        heading,
        code,
        thematicBreak,
        html,
        table
    };

    Type type = Type::document;
    qint64 id = 0;
    bool open = true;
    Block* parent = nullptr;
    std::vector<std::unique_ptr<Block>> children;
    // The document has 0. A nested list adds two levels, one for the list and one for its item.
    int depth = 0;

    // Lists and items.
    bool ordered = false;
    // The bullet itself, or the "." or ")" after a number. A different one starts a new list.
    QChar marker;
    qint64 start = 1;
    // The indent a later line needs to stay in the item, counted from where the content of the
    // enclosing block begins. For "  10. x" it is 2 + 3 + 1 = 6.
    qsizetype contentIndent = 0;
    qint64 ordinal = 1;
    // Leaves.
    QStringList lines;
    qint64 level = 0;
    bool fenced = false;
    QChar fenceChar;
    qsizetype fenceLength = 0;
    qsizetype fenceIndent = 0;
    std::optional<QString> language;
    // 1 to 7 as htmlStart() returns it. Kinds 1 to 5 end at a marker in the text, 6 and 7 at a
    // blank line.
    int htmlKind = 0;
    std::vector<Alignment> alignments;
    std::vector<QStringList> rows; // the header first

    bool isLeaf() const { return type >= Type::paragraph; }
};

// One input line, read from left to right by columns, with tabs at stops of four.
struct Line {
    QString text;
    qsizetype pos = 0;
    qsizetype column = 0;
    // True while the tab at pos is partly used up: pos still points at the tab, but column is
    // already past its start.
    bool insideTab = false;

    qsizetype tabRemainder() const { return 4 - column % 4; }

    // Columns of white space ahead and the position of the first other character.
    std::pair<qsizetype, qsizetype> indent() const {
        // A space and then a tab from column 0 count 1 + 3 = 4 columns, and the first other
        // character is at position 2.
        qsizetype columns = 0;
        qsizetype col = column;
        qsizetype at = pos;
        while (at < text.size()) {
            if (text[at] == QLatin1Char(' ')) {
                ++columns;
                ++col;
            } else if (text[at] == QLatin1Char('\t')) {
                const qsizetype width = (at == pos && insideTab) ? tabRemainder() : 4 - col % 4;
                columns += width;
                col += width;
            } else {
                break;
            }
            ++at;
        }
        return {columns, at};
    }

    // Gives a null QChar past the end, so callers can look ahead without a bounds test.
    QChar at(qsizetype index) const { return index < text.size() ? text[index] : QChar(); }

    void advanceColumns(qsizetype count) {
        while (count > 0 && pos < text.size()) {
            if (text[pos] == QLatin1Char('\t')) {
                const qsizetype width = tabRemainder();
                if (count >= width) {
                    column += width;
                    count -= width;
                    ++pos;
                    insideTab = false;
                } else {
                    // With a tab at column 0 and a count of 1, column becomes 1, pos stays on the
                    // tab, and 3 columns of it remain for the next call or for rest().
                    column += count;
                    count = 0;
                    insideTab = true;
                }
            } else if (text[pos] == QLatin1Char(' ')) {
                ++column;
                ++pos;
                --count;
            } else {
                break;
            }
        }
    }

    // For characters one column wide, so not for tabs. Callers move past the indent with
    // advanceColumns() first.
    void advanceChars(qsizetype count) {
        pos += count;
        column += count;
        insideTab = false;
    }

    // The unused columns of a tab come back as spaces. In ">", tab, "x" the tab reaches from
    // column 1 to 4 and the quote marker takes one column of it, so the rest is two spaces and
    // "x".
    QString rest() const {
        if (insideTab && pos < text.size()) {
            return QString(tabRemainder(), QLatin1Char(' ')) + text.sliced(pos + 1);
        }
        return text.sliced(std::min(pos, text.size()));
    }

    bool isBlank() const { return indent().second >= text.size(); }
};

QRegularExpression
anchored(const QString& pattern,
         QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), options);
}

const QString blockTags = QStringLiteral(
    "address|article|aside|base|basefont|blockquote|body|caption|center|col|colgroup|dd|details|dialog|dir|"
    "div|dl|dt|fieldset|figcaption|figure|footer|form|frame|frameset|h1|h2|h3|h4|h5|h6|head|header|hr|html|"
    "iframe|legend|li|link|main|menu|menuitem|nav|noframes|ol|optgroup|option|p|param|section|source|summary|"
    "table|tbody|td|tfoot|th|thead|title|tr|track|ul");

// The kind of HTML block a line starts (1 to 7), or 0.
int htmlStart(const QString& text, bool interruptsParagraph) {
    // Tried in order, and the first hit wins: a line with just "<pre>" fits kinds 1 and 7, and as
    // kind 1 it may hold blank lines up to the closing tag. The index is the kind minus one, and
    // both htmlEnds() and continues() rely on these numbers.
    static const QRegularExpression kinds[] = {
        QRegularExpression(QStringLiteral("^<(?:script|pre|style|textarea)(?:\\s|>|$)"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^<!--")),
        QRegularExpression(QStringLiteral("^<\\?")),
        QRegularExpression(QStringLiteral("^<![A-Za-z]")),
        QRegularExpression(QStringLiteral("^<!\\[CDATA\\[")),
        QRegularExpression(QStringLiteral("^</?(?:%1)(?:\\s|/?>|$)").arg(blockTags),
                           QRegularExpression::CaseInsensitiveOption),
        anchored(QStringLiteral("(?:<[A-Za-z][A-Za-z0-9\\-]*(?:\\s+[A-Za-z_:][A-Za-z0-9_.:\\-]*(?:\\s*=\\s*(?"
                                ":[^\\s\"'=<>`]+|'[^']*'|"
                                "\"[^\"]*\"))?)*\\s*/?>|</[A-Za-z][A-Za-z0-9\\-]*\\s*>)\\s*")),
    };
    for (int kind = 1; kind <= 7; ++kind) {
        // Kind 7 is a complete tag alone on its line. Inside a paragraph that can be inline HTML,
        // so it does not interrupt one.
        if (kind == 7 && interruptsParagraph) {
            break;
        }
        if (kinds[kind - 1].match(text).hasMatch()) {
            return kind;
        }
    }
    return 0;
}

// Whether the line holds the end of a block of this kind. The line that starts the block is tested
// too, so "<!-- x -->" makes a block of one line. Kinds 6 and 7 give false because continues()
// ends them.
bool htmlEnds(int kind, const QString& line) {
    switch (kind) {
    case 1: {
        static const QRegularExpression end(QStringLiteral("</(?:script|pre|style|textarea)>"),
                                            QRegularExpression::CaseInsensitiveOption);
        return end.match(line).hasMatch();
    }
    case 2:
        return line.contains(QLatin1String("-->"));
    case 3:
        return line.contains(QLatin1String("?>"));
    case 4:
        return line.contains(QLatin1Char('>'));
    case 5:
        return line.contains(QLatin1String("]]>"));
    default:
        return false;
    }
}

// The cells of a table line: outer pipes dropped, split at unescaped pipes, trimmed, "\|" read as "|".
QStringList tableCells(const QString& line) {
    QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('|'))) {
        text.remove(0, 1);
    }
    if (text.endsWith(QLatin1Char('|')) && !text.endsWith(QLatin1String("\\|"))) {
        text.chop(1);
    }
    QStringList cells;
    QString cell;
    // For "| a | b\|c |" the outer pipes are gone by now, and the loop yields "a" and "b|c".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('|')) {
            cell += QLatin1Char('|');
            ++i;
        } else if (text[i] == QLatin1Char('|')) {
            cells.append(cell.trimmed());
            cell.clear();
        } else {
            cell += text[i];
        }
    }
    // What follows the last pipe is a cell too, so a line without pipes gives one cell and the
    // list is never empty.
    cells.append(cell.trimmed());
    return cells;
}

bool hasPipe(const QString& line) {
    return line.contains(QLatin1Char('|'));
}

// Reads the line below a table header into one alignment per column: "|:--|--:|" gives left and
// right. One cell that is not dashes with optional colons refuses the line. So does the lack of
// both pipe and colon, which keeps plain dashes from forming a table.
std::optional<std::vector<Alignment>> delimiterRow(const QString& line) {
    if (!hasPipe(line) && !line.contains(QLatin1Char(':'))) {
        return std::nullopt;
    }
    static const QRegularExpression cellPattern = anchored(QStringLiteral(":?-+:?"));
    std::vector<Alignment> alignments;
    for (const QString& cell : tableCells(line)) {
        if (!cellPattern.match(cell).hasMatch()) {
            return std::nullopt;
        }
        const bool left = cell.startsWith(QLatin1Char(':'));
        const bool right = cell.endsWith(QLatin1Char(':'));
        alignments.push_back(left && right ? Alignment::center : right ? Alignment::right : Alignment::left);
    }
    return alignments;
}

// Builds the block tree. Lines must come in text order, as each is judged against the blocks that
// earlier ones left open. Top-level blocks point back to the member document, so a reader has to
// stay where it is once it has read lines.
class BlockReader {
public:
    BlockReader() {
        document.type = Block::Type::document;
        document.id = nextId++;
    }

    // After step 1 container is the deepest block the line continues, and in step 2 it becomes the
    // newest block the line opens. A line whose content is already stored in step 2 sets consumed
    // and skips step 3.
    void readLine(const QString& raw) {
        Line line{raw};
        Block* container = &document;
        // 1. Which open blocks the line continues.
        while (!container->children.empty() && container->children.back()->open) {
            Block* child = container->children.back().get();
            if (!continues(child, line)) {
                break;
            }
            container = child;
            // A closing fence is used up by continues() and has no text to add.
            if (finishedLine) {
                finishedLine = false;
                return;
            }
        }
        // Taken before step 2, because add() closes the old path. Open blocks below container were
        // not continued, but they stay open until it is clear that the line is no lazy
        // continuation.
        Block* oldTip = tip();
        const bool matchedTip = container == oldTip;

        // 2. New blocks the line starts.
        bool consumed = false;
        bool started = false;
        // Code and HTML take their lines as they are, so nothing starts inside them. Quotes and
        // items repeat the loop, which lets "> - # x" open a quote, a list item and a heading on
        // one line.
        while (container->type != Block::Type::code && container->type != Block::Type::html) {
            const auto [indent, first] = line.indent();
            const QChar c = line.at(first);
            const QString afterIndent = line.text.sliced(std::min(first, line.text.size()));
            const bool paragraphOpen = oldTip->type == Block::Type::paragraph;
            if (indent >= 4) {
                // Indented text under an open paragraph is more of that paragraph, and a blank
                // line does not begin code.
                if (paragraphOpen || line.isBlank()) {
                    break;
                }
                line.advanceColumns(4);
                container = add(container, Block::Type::code);
                started = true;
                break;
            }
            if (c == QLatin1Char('>') && container->depth < maxContainerDepth) {
                line.advanceColumns(indent);
                line.advanceChars(1);
                // One column of white space after ">" belongs to the marker; the rest stays as
                // indent of the content.
                if (line.at(line.pos) == QLatin1Char(' ') || line.at(line.pos) == QLatin1Char('\t')) {
                    line.advanceColumns(1);
                }
                container = add(container, Block::Type::blockQuote);
                started = true;
                continue;
            }
            static const QRegularExpression heading(QStringLiteral("^(#{1,6})(?:[ \\t]+|$)"));
            if (const auto match = heading.match(afterIndent); match.hasMatch()) {
                container = add(container, Block::Type::heading);
                container->level = match.capturedLength(1);
                container->lines.append(headingText(afterIndent.sliced(match.capturedLength())));
                consumed = started = true;
                break;
            }
            static const QRegularExpression fence(QStringLiteral("^(`{3,}|~{3,})(.*)$"));
            // A backtick fence with another backtick later in the line is inline code and starts
            // no block. Tilde fences have no such limit.
            if (const auto match = fence.match(afterIndent);
                match.hasMatch() &&
                !(c == QLatin1Char('`') && match.captured(2).contains(QLatin1Char('`')))) {
                container = add(container, Block::Type::code);
                container->fenced = true;
                container->fenceChar = c;
                container->fenceLength = match.capturedLength(1);
                container->fenceIndent = indent;
                const QString info = match.captured(2).trimmed();
                if (!info.isEmpty()) {
                    container->language = info.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
                }
                consumed = started = true;
                break;
            }
            // The line is not consumed: step 3 stores it with its indent and tests it for the end
            // of the block.
            if (const int kind = htmlStart(afterIndent, paragraphOpen && matchedTip)) {
                container = add(container, Block::Type::html);
                container->htmlKind = kind;
                started = true;
                break;
            }
            // Tested before list items, since "* * *" would otherwise be read as nested bullets.
            static const QRegularExpression rule =
                anchored(QStringLiteral("(?:(?:\\*[ \\t]*){3,}|(?:-[ \\t]*){3,}|(?:_[ \\t]*){3,})"));
            if (rule.match(afterIndent).hasMatch()) {
                container = add(container, Block::Type::thematicBreak);
                consumed = started = true;
                break;
            }
            // A table shows only at its second line, when the header is already the last line of
            // the open paragraph. Both lines must have the same number of cells. Earlier lines of
            // the paragraph stay behind as a paragraph of their own.
            if (container->type == Block::Type::paragraph && matchedTip && !container->lines.isEmpty()) {
                if (const auto alignments = delimiterRow(afterIndent)) {
                    const QString header = container->lines.back();
                    const QStringList cells = tableCells(header);
                    if ((hasPipe(header) || hasPipe(afterIndent)) &&
                        cells.size() == static_cast<qsizetype>(alignments->size())) {
                        container->lines.removeLast();
                        // Read before pop_back(), which destroys the paragraph if the header was
                        // its only line. oldTip then points to a destroyed block as well, so this
                        // branch must end with the line consumed.
                        Block* parent = container->parent;
                        if (container->lines.isEmpty()) {
                            parent->children.pop_back();
                        }
                        container = add(parent, Block::Type::table);
                        container->alignments = *alignments;
                        container->rows.push_back(cells);
                        consumed = started = true;
                        break;
                    }
                }
            }
            if (container->depth < maxContainerDepth) {
                if (Block* item = startsItem(line, container, indent, first, matchedTip)) {
                    container = item;
                    started = true;
                    continue;
                }
            }
            break;
        }
        if (consumed) {
            return;
        }

        // 3. The rest of the line.
        const QString rest = line.rest();
        const bool blank = line.isBlank();
        // A lazy continuation: text without the ">" or the indent of its containers still joins
        // the open paragraph, as with "> a" followed by "b". Nothing is closed, so the quote can
        // go on with the next line.
        if (!started && !blank && !matchedTip && oldTip->type == Block::Type::paragraph && oldTip->open) {
            oldTip->lines.append(rest.trimmed().isEmpty() ? QString() : stripLeading(rest));
            return;
        }
        // From here on the line belongs to container, so the open blocks below it end.
        closeChildren(container);
        switch (container->type) {
        case Block::Type::paragraph:
            container->lines.append(stripLeading(rest));
            break;
        case Block::Type::table:
            container->rows.push_back(tableCells(rest));
            break;
        case Block::Type::code:
            if (container->fenced) {
                container->lines.append(rest);
            } else {
                container->lines.append(blank ? QString() : rest);
            }
            break;
        case Block::Type::html:
            container->lines.append(rest);
            if (htmlEnds(container->htmlKind, rest)) {
                container->open = false;
            }
            break;
        // The remaining containers hold no text themselves. From a list add() climbs out first, so
        // unindented text after a blank line lands behind the list and not in it.
        default:
            if (!blank) {
                Block* paragraph = add(container, Block::Type::paragraph);
                paragraph->lines.append(stripLeading(rest));
            }
            break;
        }
    }

    void finish() { close(&document); }

    const Block& root() const { return document; }
    qint64 takeId() { return nextId++; }

private:
    static QString stripLeading(const QString& text) {
        qsizetype start = 0;
        while (start < text.size() && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t'))) {
            ++start;
        }
        return text.sliced(start);
    }

    // Drops a closing run of marks if white space stands before it or there is nothing else:
    // "Title ##" gives "Title", but "C#" stays.
    static QString headingText(QString text) {
        text = text.trimmed();
        static const QRegularExpression closing(QStringLiteral("(?:^|[ \\t]+)#+[ \\t]*$"));
        text.remove(closing);
        return text.trimmed();
    }

    // Tests whether the line goes on with an open block and, if so, moves it past that block's
    // marker or indent, so the next deeper block sees only its own part. On false the line must be
    // unchanged, because readLine() then looks for new blocks in the same text.
    bool continues(Block* block, Line& line) {
        const auto [indent, first] = line.indent();
        switch (block->type) {
        case Block::Type::blockQuote:
            if (indent <= 3 && line.at(first) == QLatin1Char('>')) {
                line.advanceColumns(indent);
                line.advanceChars(1);
                if (line.at(line.pos) == QLatin1Char(' ') || line.at(line.pos) == QLatin1Char('\t')) {
                    line.advanceColumns(1);
                }
                return true;
            }
            return false;
        case Block::Type::list:
            // A list has no marker of its own. Its item, or step 2 of readLine(), settles whether
            // the line belongs to it.
            return true;
        case Block::Type::item:
            if (line.isBlank()) {
                // An item that began empty ends at a blank line. One with content goes on, so
                // blank lines can part its paragraphs.
                return !block->children.empty();
            }
            if (indent >= block->contentIndent) {
                line.advanceColumns(block->contentIndent);
                return true;
            }
            return false;
        case Block::Type::code:
            if (block->fenced) {
                if (indent <= 3) {
                    const QString afterIndent = line.text.sliced(first);
                    qsizetype run = 0;
                    while (run < afterIndent.size() && afterIndent[run] == block->fenceChar) {
                        ++run;
                    }
                    // The closing run uses the same character, is at least as long as the opening
                    // one and has nothing after it. After "~~~~" a line "~~~" is still content.
                    if (run >= block->fenceLength && afterIndent.sliced(run).trimmed().isEmpty()) {
                        block->open = false;
                        finishedLine = true;
                        return true;
                    }
                }
                // Content loses at most the indent of the opening fence: with a fence indented by
                // 2, a line indented by 5 keeps 3.
                line.advanceColumns(std::min(indent, block->fenceIndent));
                return true;
            }
            if (indent >= 4) {
                line.advanceColumns(4);
                return true;
            }
            if (line.isBlank()) {
                line.advanceColumns(indent);
                return true;
            }
            return false;
        case Block::Type::html:
            return block->htmlKind < 6 || !line.isBlank();
        case Block::Type::paragraph:
        case Block::Type::table:
            return !line.isBlank();
        default:
            return false;
        }
    }

    // The new list item the line starts, or none.
    Block* startsItem(Line& line, Block* container, qsizetype indent, qsizetype first, bool matchedTip) {
        const QString& text = line.text;
        qsizetype end = first;
        bool ordered = false;
        qint64 number = 1;
        QChar marker;
        const QChar c = line.at(first);
        if (c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('*')) {
            marker = c;
            end = first + 1;
        } else {
            // Nine digits at most, so the number always fits. A tenth digit fails the test for "."
            // or ")" below.
            while (end < text.size() && end - first < 9 && text[end].unicode() >= '0' &&
                   text[end].unicode() <= '9') {
                ++end;
            }
            if (end == first || (line.at(end) != QLatin1Char('.') && line.at(end) != QLatin1Char(')'))) {
                return nullptr;
            }
            ordered = true;
            number = text.sliced(first, end - first).toLongLong();
            marker = text[end];
            ++end;
        }
        const QChar after = line.at(end);
        // White space or the line end must follow the marker, so "-5" and "1.5" stay text.
        if (!after.isNull() && after != QLatin1Char(' ') && after != QLatin1Char('\t')) {
            return nullptr;
        }
        const bool emptyItem = text.sliced(std::min(end, text.size())).trimmed().isEmpty();
        // Under an open paragraph, a lone marker or a number other than 1 can be wrapped text,
        // such as a line that begins with a year and a full stop, so it starts no list.
        if (container->type == Block::Type::paragraph && matchedTip &&
            (emptyItem || (ordered && number != 1))) {
            return nullptr;
        }
        // Until here the line must not move, because on nullptr the caller still stores its text.
        line.advanceColumns(indent);
        const qsizetype markerWidth = end - first;
        line.advanceChars(markerWidth);
        qsizetype padding = 1;
        if (!emptyItem) {
            const qsizetype spaces = line.indent().first;
            // Up to four columns after the marker belong to it. From five on only one does, and
            // the four or more that remain make indented code inside the item.
            padding = spaces >= 5 ? 1 : spaces;
        }
        line.advanceColumns(emptyItem ? line.indent().first : padding);

        Block* parent = container;
        while (parent->isLeaf()) {
            close(parent);
            parent = parent->parent;
        }
        Block* list = nullptr;
        // The parent is a list when the line did not continue that list's item, so this is the
        // next item. With another marker or numbering, add() leaves the old list and the new one
        // becomes its sibling.
        if (parent->type == Block::Type::list && parent->ordered == ordered && parent->marker == marker) {
            list = parent;
        } else {
            list = add(parent, Block::Type::list);
            list->ordered = ordered;
            list->marker = marker;
            list->start = number;
        }
        // Only the first number in the source counts: items written 3, 7 and 7 get 3, 4 and 5.
        const qint64 ordinal = list->start + static_cast<qint64>(list->children.size());
        Block* item = add(list, Block::Type::item);
        item->contentIndent = indent + markerWidth + padding;
        item->ordinal = ordinal;
        return item;
    }

    Block* tip() {
        Block* block = &document;
        while (!block->children.empty() && block->children.back()->open) {
            block = block->children.back().get();
        }
        return block;
    }

    // Follows last children only, as no other child can be open.
    static void close(Block* block) {
        while (block) {
            block->open = false;
            block = block->children.empty() ? nullptr : block->children.back().get();
        }
    }

    static void closeChildren(Block* block) {
        if (!block->children.empty()) {
            close(block->children.back().get());
        }
    }

    // Adds a block to the nearest one, from parent upwards, that can hold it: leaves hold none,
    // and a list holds only items. It closes the blocks it climbs out of and the previous last
    // child, which keeps the single open path. The new block's parent may therefore differ from
    // the one passed in.
    Block* add(Block* parent, Block::Type type) {
        while (parent->isLeaf() || (parent->type == Block::Type::list && type != Block::Type::item)) {
            close(parent);
            parent = parent->parent;
        }
        closeChildren(parent);
        auto block = std::make_unique<Block>();
        block->type = type;
        block->id = nextId++;
        block->parent = parent;
        block->depth = parent->depth + 1;
        parent->children.push_back(std::move(block));
        return parent->children.back().get();
    }

    Block document;
    qint64 nextId = 0;
    bool finishedLine = false;
};

// Walks the tree depth first. write() moves the result out, so a writer serves for one call.
class RunWriter {
public:
    explicit RunWriter(BlockReader& reader) : reader(reader) {}

    std::vector<NoteParser::Run> write() {
        for (const auto& child : reader.root().children) {
            visit(*child, {});
        }
        return std::move(result);
    }

private:
    void emitInlines(const QString& text, const NoteParser::Intent& intent) {
        std::vector<NoteMarkdown::InlineRun> runs = inlineRuns(text);
        // Grown once per block, and geometrically, so that a long paragraph is not moved run by run.
        if (result.capacity() < result.size() + runs.size())
            result.reserve(std::max(result.size() + runs.size(), 2 * result.capacity()));
        // Text without inline content gives no runs, so an empty heading or table cell leaves
        // nothing in the result.
        for (NoteMarkdown::InlineRun& run : runs) {
            result.push_back({std::move(run.text), intent, run.flags, std::move(run.link)});
        }
    }

    // Puts the component in front of the outer ones: a paragraph in a quote gives paragraph, then
    // blockQuote.
    static NoteParser::Intent with(Component component, const NoteParser::Intent& outer) {
        NoteParser::Intent intent{std::move(component)};
        intent.insert(intent.end(), outer.begin(), outer.end());
        return intent;
    }

    static Component component(ComponentKind kind, qint64 identity) {
        Component made;
        made.kind = kind;
        made.identity = identity;
        return made;
    }

    void visit(const Block& block, const NoteParser::Intent& outer) {
        switch (block.type) {
        case Block::Type::document:
            break;
        case Block::Type::blockQuote:
            visitChildren(block, with(component(ComponentKind::blockQuote, block.id), outer));
            break;
        case Block::Type::list:
            visitChildren(block, with(component(block.ordered ? ComponentKind::orderedList
                                                              : ComponentKind::unorderedList,
                                                block.id),
                                      outer));
            break;
        case Block::Type::item: {
            Component item = component(ComponentKind::listItem, block.id);
            item.ordinal = block.ordinal;
            visitChildren(block, with(item, outer));
            break;
        }
        case Block::Type::paragraph: {
            QString text = block.lines.join(QLatin1Char('\n'));
            // White space at the end of the paragraph is not text. Inner lines keep theirs,
            // because two spaces before a line end mean a hard break.
            while (!text.isEmpty() && text.back().isSpace()) {
                text.chop(1);
            }
            emitInlines(text, with(component(ComponentKind::paragraph, block.id), outer));
            break;
        }
        case Block::Type::heading: {
            Component heading = component(ComponentKind::header, block.id);
            heading.level = block.level;
            emitInlines(block.lines.join(QLatin1Char('\n')), with(heading, outer));
            break;
        }
        case Block::Type::code: {
            QStringList lines = block.lines;
            // Blank lines after indented code can be the gap before the next block. A fence marks
            // its own end, so blank lines inside it are kept.
            if (!block.fenced) {
                while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
                    lines.removeLast();
                }
            }
            if (lines.isEmpty()) {
                break;
            }
            Component code = component(ComponentKind::codeBlock, block.id);
            code.languageHint = block.language;
            result.push_back(
                {lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), with(code, outer), 0, std::nullopt});
            break;
        }
        case Block::Type::thematicBreak:
            result.push_back({QStringLiteral("\n"),
                              with(component(ComponentKind::thematicBreak, block.id), outer), 0,
                              std::nullopt});
            break;
        case Block::Type::html: {
            std::optional<NoteParser::Intent> intent;
            // At the top level the intent stays unset and not merely empty. HTML gets no component
            // of its own; the flag marks it.
            if (!outer.empty()) {
                intent = outer;
            }
            result.push_back({block.lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), intent,
                              NoteParser::blockHTML, std::nullopt});
            break;
        }
        case Block::Type::table:
            visitTable(block, outer);
            break;
        }
    }

    void visitChildren(const Block& block, const NoteParser::Intent& intent) {
        for (const auto& child : block.children) {
            visit(*child, intent);
        }
    }

    void visitTable(const Block& block, const NoteParser::Intent& outer) {
        Component table = component(ComponentKind::table, block.id);
        table.columns = block.alignments;
        const NoteParser::Intent tableIntent = with(table, outer);
        const size_t columns = block.alignments.size();
        for (size_t r = 0; r < block.rows.size(); ++r) {
            const NoteParser::Intent rowIntent = with(
                component(r == 0 ? ComponentKind::tableHeaderRow : ComponentKind::tableRow, reader.takeId()),
                tableIntent);
            const QStringList& cells = block.rows[r];
            // The delimiter row sets the width: surplus cells are dropped, and missing ones are
            // not filled in.
            for (qsizetype c = 0; c < cells.size() && static_cast<size_t>(c) < columns; ++c) {
                Component cell = component(ComponentKind::tableCell, reader.takeId());
                cell.column = c;
                emitInlines(cells[c], with(cell, rowIntent));
            }
        }
    }

    BlockReader& reader;
    std::vector<NoteParser::Run> result;
};

} // namespace

std::vector<NoteParser::Run> runs(const QString& text) {
    QString unified = text;
    // Pairs go first, or the next replacement would turn each of them into two line ends.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Leaves the null character free to mean the end of the line in Line::at().
    unified.replace(QChar(0), QChar::ReplacementCharacter);
    QStringList lines = unified.split(QLatin1Char('\n'));
    // A line end at the very end closes the last line and does not begin another. Empty text gives
    // no lines for the same reason.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    BlockReader reader;
    for (const QString& line : lines) {
        reader.readLine(line);
    }
    reader.finish();
    return RunWriter(reader).write();
}

} // namespace vorlenk::NoteMarkdown
