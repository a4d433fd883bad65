/*
 * Turns a parsed note into display blocks in two steps: layout fills Block values from the
 * document in order, and variants flattens them into the maps the view reads. Inline content
 * passes through html, which escapes the text piece by piece and puts the tags around the escaped
 * pieces. Styles are chosen in layout, while actual fonts are resolved only in variants.
 */
#include "VorlenkUI/TaskEditor/Notes/NoteRendering.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Notes/NoteStyledText.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Model/UiText.h"

#include <QFont>
#include <QVariantMap>

namespace vorlenk {

namespace {

bool isListItem(const NoteBlock& block) {
    return std::holds_alternative<NoteBlock::ListItem>(block.kind);
}

QString escaped(QStringView text) {
    // Escaping has to come first; the other way round, the inserted line breaks would themselves
    // be escaped and show up as text.
    return text.toString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
}

// Leading is fixed to left and trailing to right, whatever the layout direction.
constexpr RawTable<NoteTable::Alignment, 3> alignmentNames{{
    {NoteTable::Alignment::center, u"center"},
    {NoteTable::Alignment::trailing, u"right"},
    {NoteTable::Alignment::leading, u"left"},
}};

QString alignmentName(NoteTable::Alignment alignment) {
    return rawOf(alignmentNames, alignment);
}

std::vector<NoteRendering::Cell> cells(const std::vector<NoteInline>& row, const NoteTable& table,
                                       bool header) {
    std::vector<NoteRendering::Cell> result;
    for (size_t column = 0; column < row.size(); ++column) {
        const QString text = NoteRendering::html(row[column]);
        // A row may have more cells than the table has alignments: with two alignments, the cell
        // in column 2 falls back to left. The header's bold tags go around text that html has
        // already escaped.
        result.push_back({header ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text,
                          column < table.alignments.size() ? alignmentName(table.alignments[column])
                                                           : QStringLiteral("left")});
    }
    return result;
}

// These names are the "kind" values handed to the view, one for each enumerator; a new Kind needs
// an entry here too.
constexpr RawTable<NoteRendering::Kind, 6> kindNames{{
    {NoteRendering::Kind::paragraph, u"paragraph"},
    {NoteRendering::Kind::heading, u"heading"},
    {NoteRendering::Kind::listItem, u"listItem"},
    {NoteRendering::Kind::code, u"code"},
    {NoteRendering::Kind::table, u"table"},
    {NoteRendering::Kind::rule, u"rule"},
}};

QString kindName(NoteRendering::Kind kind) {
    return rawOf(kindNames, kind);
}

QVariantList cellVariants(const std::vector<NoteRendering::Cell>& row) {
    QVariantList list;
    for (const NoteRendering::Cell& cell : row)
        list.append(
            QVariantMap{{QStringLiteral("html"), cell.html}, {QStringLiteral("alignment"), cell.alignment}});
    return list;
}

} // namespace

TextStyle NoteRendering::headingStyle(qint64 level, TextStyle base) {
    if (base == TextStyle::body) {
        if (level == 1)
            return TextStyle::title2;
        if (level == 2)
            return TextStyle::title3;
        return TextStyle::headline;
    }
    // Outside a body note only level 1 changes style. Deeper headings keep the base style and
    // stand out by the semibold weight that layout sets.
    return level == 1 ? TextStyle::headline : base;
}

QString NoteRendering::bullet(qint64 depth) {
    if (depth <= 0)
        return QStringLiteral("\u2022");
    if (depth == 1)
        return QStringLiteral("\u25E6");
    return QStringLiteral("\u25AA");
}

double NoteRendering::spaceAbove(const NoteBlock* previous, const NoteBlock& block) {
    if (!previous)
        return 0;
    // A paragraph followed by two list items gets 0, 8 and 3.
    return isListItem(*previous) && isListItem(block) ? 3 : 8;
}

// Copies the text run by run, with `at` marking the end of what has been written; runs must come
// in order and not overlap, or text would be repeated. For "a bold c" with a strong run at 2 of
// length 4, it writes "a ", then the bold word, moves `at` to 6 and ends with " c".
QString NoteRendering::html(const NoteInline& content) {
    const NoteStyledText styled = NoteStyledText::from(content);
    const QString& text = styled.text;
    QString out;
    qsizetype at = 0;
    for (const NoteStyledText::Run& run : styled.runs) {
        if (run.start > at)
            out += escaped(QStringView(text).mid(at, run.start - at));
        QString open;
        QString close;
        if (run.link) {
            // The encoded address is escaped as well, since it stands inside a quoted attribute:
            // an ampersand between query parameters becomes an entity.
            open += QStringLiteral("<a href=\"") + run.link->toString(QUrl::FullyEncoded).toHtmlEscaped() +
                    QStringLiteral("\">");
            close.prepend(QStringLiteral("</a>"));
        }
        // Opening tags are appended and closing tags prepended, so they nest: a strong, emphasised
        // link opens link, bold, italic and closes italic, bold, link.
        const auto wrap = [&](int intent, const char* tag) {
            if (run.intents & intent) {
                open += u'<' + QLatin1String(tag) + u'>';
                close.prepend(QStringLiteral("</") + QLatin1String(tag) + u'>');
            }
        };
        wrap(NoteStyledText::strongEmphasis, "b");
        wrap(NoteStyledText::emphasis, "i");
        wrap(NoteStyledText::strikethrough, "s");
        wrap(NoteStyledText::code, "code");
        out += open + escaped(QStringView(text).mid(run.start, run.length)) + close;
        at = run.start + run.length;
    }
    // Also writes the whole text when there are no runs.
    if (at < text.size())
        out += escaped(QStringView(text).mid(at));
    return out;
}

std::vector<NoteRendering::Block> NoteRendering::layout(const NoteDocument& document, TextStyle base) {
    std::vector<Block> blocks;
    const NoteBlock* previous = nullptr;
    for (const NoteBlock& source : document.blocks) {
        Block block;
        block.spaceAbove = spaceAbove(previous, source);
        block.quoteDepth = source.quoteDepth;
        // Set for every kind, and the only text a code block has: its branch leaves html empty, so
        // the code is not read as rich text.
        block.plain = source.content.text;
        block.textStyle = base;
        std::visit(
            [&](const auto& kind) {
                using K = std::decay_t<decltype(kind)>;
                if constexpr (std::is_same_v<K, NoteBlock::Paragraph>) {
                    block.kind = Kind::paragraph;
                    block.html = html(source.content);
                } else if constexpr (std::is_same_v<K, NoteBlock::Heading>) {
                    block.kind = Kind::heading;
                    block.html = html(source.content);
                    block.textStyle = headingStyle(kind.level, base);
                    block.semibold = true;
                } else if constexpr (std::is_same_v<K, NoteBlock::ListItem>) {
                    block.kind = Kind::listItem;
                    block.html = html(source.content);
                    block.indent = double(kind.item.depth) * 20;
                    // The order decides which marker wins: checkbox, then continuation, then
                    // bullet or number. An item with ordinal 3 gets "3."; without a checkbox,
                    // checkboxIndex stays -1.
                    if (kind.item.checkbox) {
                        block.checkboxIndex = kind.item.checkbox->index;
                        block.checked = kind.item.checkbox->isChecked;
                    } else if (kind.item.isContinuation) {
                        block.isContinuation = true;
                    } else if (!kind.item.ordinal) {
                        block.marker = bullet(kind.item.depth);
                    } else {
                        block.marker = QString::number(*kind.item.ordinal) + u'.';
                    }
                } else if constexpr (std::is_same_v<K, NoteBlock::Code>) {
                    block.kind = Kind::code;
                    block.textStyle = base == TextStyle::body ? TextStyle::callout : TextStyle::footnote;
                } else if constexpr (std::is_same_v<K, NoteBlock::Table>) {
                    block.kind = Kind::table;
                    block.header = cells(kind.table.header, kind.table, true);
                    for (const std::vector<NoteInline>& row : kind.table.rows)
                        block.rows.push_back(cells(row, kind.table, false));
                } else {
                    // Takes every alternative not named above, so a block kind added to the
                    // variant would be drawn as a rule until it has its own branch.
                    block.kind = Kind::rule;
                }
            },
            source.kind);
        blocks.push_back(std::move(block));
        // Points into the document's own blocks, which stay in place for the whole loop.
        previous = &source;
    }
    return blocks;
}

QString NoteRendering::checkboxValue(bool checked) {
    return checked ? uiText("notes.checkbox.checked", "Checked")
                   : uiText("notes.checkbox.unchecked", "Unchecked");
}

// Since fonts are resolved here, a list made earlier keeps its old fonts after the reading font
// changes, until the blocks are converted again.
QVariantList NoteRendering::variants(const std::vector<Block>& blocks) {
    QVariantList list;
    for (const Block& block : blocks) {
        // Code keeps the system's fixed-pitch face whatever the reading font.
        QFont font = ReadingFonts::noteFont(
            block.kind == Kind::code
                ? FontSpec::style(block.textStyle)
                : ReadingFonts::font(block.textStyle,
                                     block.semibold ? FontWeight::semibold : FontWeight::regular));
        // Only the family is replaced, after the font is built, so its size and weight stay.
        if (block.kind == Kind::code)
            font.setFamily(QStringLiteral("monospace"));
        QVariantList rows;
        // Each row is wrapped in a QVariant to stay one element; appending the list itself would
        // join its cells to the outer list.
        for (const std::vector<Cell>& row : block.rows)
            rows.append(QVariant(cellVariants(row)));
        // Each block carries the same keys, with defaults where its kind has no use for them. The
        // view has to test checkboxIndex for -1, because checkboxValue reads "Unchecked" even for
        // a block without a checkbox.
        list.append(QVariantMap{
            {QStringLiteral("kind"), kindName(block.kind)},
            {QStringLiteral("spaceAbove"), block.spaceAbove},
            {QStringLiteral("quoteDepth"), block.quoteDepth},
            {QStringLiteral("html"), block.html},
            {QStringLiteral("plain"), block.plain},
            {QStringLiteral("font"), font},
            {QStringLiteral("isHeading"), block.kind == Kind::heading},
            {QStringLiteral("indent"), block.indent},
            {QStringLiteral("marker"), block.marker},
            {QStringLiteral("isContinuation"), block.isContinuation},
            {QStringLiteral("checkboxIndex"), block.checkboxIndex},
            {QStringLiteral("checked"), block.checked},
            {QStringLiteral("checkboxValue"), checkboxValue(block.checked)},
            {QStringLiteral("header"), cellVariants(block.header)},
            {QStringLiteral("rows"), rows},
        });
    }
    return list;
}

} // namespace vorlenk
