/*
 * Groups text runs into blocks by the identity of the structure they sit in: a run with the open
 * block's key is added to it, and another key closes that block and opens the next. consume()
 * routes runs to an open text block or an open table; opening one first flushes the other, so at
 * most one is open and blocks_ stays in text order. Kind and quote depth are fixed when a block
 * opens, while checkboxes, trailing line breaks and empty paragraphs are settled when it closes.
 */
#include "VorlenkCore/Notes/NoteParser.h"

#include <QRegularExpression>
#include <algorithm>

namespace vorlenk {

namespace {

using ComponentKind = NoteParser::Component::Kind;

// QString::size() counts UTF-16 code units, the unit of span offsets, so a character outside the
// basic plane counts as 2.
qint64 utf16Length(const QString& text) {
    return text.size();
}

qint64 quoteDepth(const NoteParser::Intent& intent) {
    return std::count_if(intent.begin(), intent.end(),
                         [](const auto& component) { return component.kind == ComponentKind::blockQuote; });
}

NoteTable::Alignment alignment(NoteParser::Component::ColumnAlignment column) {
    switch (column) {
    case NoteParser::Component::ColumnAlignment::center:
        return NoteTable::Alignment::center;
    case NoteParser::Component::ColumnAlignment::right:
        return NoteTable::Alignment::trailing;
    case NoteParser::Component::ColumnAlignment::left:
        break;
    }
    return NoteTable::Alignment::leading;
}

bool endsWithLineBreak(const QString& text) {
    return text.endsWith(QLatin1Char('\n'));
}

struct CheckboxMarker {
    bool isChecked = false;
    qint64 length = 0;
};

// "[ ]", "[x]" or "[X]" at the very start, then the end or white space; the spaces and tabs after
// it belong to the marker.
std::optional<CheckboxMarker> checkboxMarker(const QString& text) {
    if (text.size() < 3 || text[0] != QLatin1Char('[') || text[2] != QLatin1Char(']')) {
        return std::nullopt;
    }
    const QChar mark = text[1];
    if (mark != QLatin1Char(' ') && mark != QLatin1Char('x') && mark != QLatin1Char('X')) {
        return std::nullopt;
    }
    // "[x]Buy" is ordinary text, while "[x]" alone is a marker with nothing after it.
    if (text.size() > 3 && !text[3].isSpace()) {
        return std::nullopt;
    }
    qint64 length = 3;
    // "[x]  Buy" gives length 5. A line break ends the marker and stays in the text.
    while (length < text.size() && (text[length] == QLatin1Char(' ') || text[length] == QLatin1Char('\t'))) {
        ++length;
    }
    return CheckboxMarker{mark != QLatin1Char(' '), length};
}

} // namespace

void NoteParser::InlineBuilder::appendPlain(const QString& text) {
    content.text += text;
    length += utf16Length(text);
}

// Appends the run's text and records a span over it if it has a style or link. A bold "you" after
// "Hi " gets start 3 and length 3, which holds only while length matches the size of content.text.
void NoteParser::InlineBuilder::appendStyled(const Run& run) {
    // A break adds exactly one "\n" whatever text the run carries, and gets no span even inside
    // styled text.
    if (run.inlineFlags & (softBreak | lineBreak)) {
        appendPlain(QStringLiteral("\n"));
        return;
    }
    if (run.inlineFlags & inlineHTML) {
        return;
    }
    NoteStyle style;
    if (run.inlineFlags & stronglyEmphasized) {
        style.insert(NoteStyle::bold());
    }
    if (run.inlineFlags & emphasized) {
        style.insert(NoteStyle::italic());
    }
    if (run.inlineFlags & strikethrough) {
        style.insert(NoteStyle::strike());
    }
    if (run.inlineFlags & code) {
        style.insert(NoteStyle::code());
    }
    const qint64 start = length;
    appendPlain(run.text);
    if (style.isEmpty() && !run.link) {
        return;
    }
    std::optional<QString> link;
    if (run.link) {
        link = run.link->toString(QUrl::FullyEncoded);
    }
    content.spans.push_back({start, utf16Length(run.text), style, link});
}

void NoteParser::consume(const Run& run) {
    if (!run.intent) {
        consumeLoose(run);
        return;
    }
    const Intent& intent = *run.intent;
    // An empty intent ends an open table but adds no text and leaves an open text block as it is.
    if (intent.empty()) {
        flushTable();
        return;
    }
    // The table can sit at any depth of the intent, so the whole list is searched before the
    // innermost component is used as a block key.
    for (size_t position = 0; position < intent.size(); ++position) {
        if (intent[position].kind == ComponentKind::table) {
            // Flushing here puts the text before the table into blocks_ ahead of it.
            flushBlock();
            consumeTable(run, position);
            return;
        }
    }
    flushTable();
    const Component& innermost = intent.front();
    if (!pending_ || pending_->key != innermost.identity) {
        // The old block must be flushed before kindOf() runs for the new one, and kindOf() must
        // run once per block because it records the list item as seen.
        flushBlock();
        pending_ = Pending{innermost.identity, kindOf(intent), quoteDepth(intent), {}};
    }
    if (std::holds_alternative<NoteBlock::Code>(pending_->kind)) {
        // Code keeps its text exactly: no spans, no line-break handling.
        pending_->content.appendPlain(run.text);
    } else {
        pending_->content.appendStyled(run);
    }
}

// Runs without an intent share the key -1 and collect in one unquoted paragraph, so no component
// may use -1 as its identity.
void NoteParser::consumeLoose(const Run& run) {
    flushTable();
    if (!pending_ || pending_->key != -1) {
        flushBlock();
        pending_ = Pending{-1, NoteBlock::Paragraph{}, 0, {}};
    }
    if (run.inlineFlags & blockHTML) {
        static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
        // "<b>Hi</b>" leaves "Hi". A run of tags alone leaves nothing, and a paragraph that stays
        // empty is dropped in flushBlock().
        QString text = run.text;
        text.remove(tag);
        pending_->content.appendPlain(text.trimmed());
    } else {
        pending_->content.appendStyled(run);
    }
}

NoteBlock::Kind NoteParser::kindOf(const Intent& intent) {
    const Component& innermost = intent.front();
    switch (innermost.kind) {
    case ComponentKind::header:
        return NoteBlock::Heading{innermost.level};
    case ComponentKind::codeBlock:
        return NoteBlock::Code{innermost.languageHint};
    case ComponentKind::thematicBreak:
        return NoteBlock::Rule{};
    default:
        break;
    }
    // Components run from the innermost outwards, so the first match is the nearest item. With two
    // list items in the intent the depth is 2 - 1 = 1.
    const auto item = std::find_if(intent.begin(), intent.end(), [](const Component& component) {
        return component.kind == ComponentKind::listItem;
    });
    if (item == intent.end()) {
        return NoteBlock::Paragraph{};
    }
    NoteListItem listItem;
    listItem.depth =
        std::count_if(intent.begin(), intent.end(),
                      [](const Component& component) { return component.kind == ComponentKind::listItem; }) -
        1;
    const auto list = item + 1;
    if (list != intent.end() && list->kind == ComponentKind::orderedList) {
        listItem.ordinal = item->ordinal;
    }
    // The first block of an item carries its marker; a second paragraph in the same item finds the
    // identity already in the set and becomes a continuation.
    listItem.isContinuation = listItemsSeen_.contains(item->identity);
    listItemsSeen_.insert(item->identity);
    return NoteBlock::ListItem{listItem};
}

void NoteParser::flushBlock() {
    if (!pending_) {
        return;
    }
    Pending block = std::move(*pending_);
    // A moved-from optional still holds a value, so it has to be reset for the next run to open a
    // new block.
    pending_.reset();
    NoteInline content = std::move(block.content.content);
    if (auto* listItem = std::get_if<NoteBlock::ListItem>(&block.kind);
        listItem && !listItem->item.isContinuation) {
        // Only an item's first block can hold a checkbox. Numbers start at 0 and follow text order
        // across the whole note, and the marker is cut from the text.
        if (const auto marker = checkboxMarker(content.text)) {
            listItem->item.checkbox = NoteCheckbox{checkboxCount_++, marker->isChecked};
            content = content.suffixFromUTF16(marker->length);
        }
    } else if (std::holds_alternative<NoteBlock::Code>(block.kind)) {
        // Just one line break goes, so code ending in two keeps a blank line at its end.
        if (endsWithLineBreak(content.text)) {
            content.text.chop(1);
        }
    } else if (std::holds_alternative<NoteBlock::Rule>(block.kind)) {
        content = NoteInline{};
    } else {
        while (endsWithLineBreak(content.text)) {
            content.text.chop(1);
        }
    }
    // Only paragraphs vanish when empty; headings, list items, code and rules are kept.
    if (std::holds_alternative<NoteBlock::Paragraph>(block.kind) && content.text.isEmpty()) {
        return;
    }
    blocks_.push_back({std::move(block.kind), std::move(content), block.quoteDepth});
}

void NoteParser::consumeTable(const Run& run, size_t position) {
    const Intent& intent = *run.intent;
    const Component& tableComponent = intent[position];
    if (!table_ || table_->key != tableComponent.identity) {
        flushTable();
        PendingTable fresh;
        fresh.key = tableComponent.identity;
        fresh.quoteDepth = quoteDepth(intent);
        for (const auto column : tableComponent.columns) {
            fresh.alignments.push_back(alignment(column));
        }
        table_ = std::move(fresh);
    }
    // Only text inside a cell of a row counts.
    if (position < 2 || intent[0].kind != ComponentKind::tableCell) {
        return;
    }
    const Component& row = intent[1];
    // A new row identity starts a new row. The header collects in its own list, so rows holds body
    // rows only.
    if (table_->rowKey != row.identity) {
        table_->rowKey = row.identity;
        table_->rowIsHeader = row.kind == ComponentKind::tableHeaderRow;
        if (!table_->rowIsHeader) {
            table_->rows.emplace_back();
        }
    }
    std::vector<InlineBuilder>& cells = table_->rowIsHeader ? table_->header : table_->rows.back();
    const qint64 column = std::max<qint64>(intent[0].column, 0);
    // Skipped columns become empty cells: a first run in column 2 creates three cells and fills
    // the last.
    while (static_cast<qint64>(cells.size()) <= column) {
        cells.emplace_back();
    }
    cells[static_cast<size_t>(column)].appendStyled(run);
}

void NoteParser::flushTable() {
    if (!table_) {
        return;
    }
    PendingTable pendingTable = std::move(*table_);
    table_.reset();
    // The count is taken before the alignments are moved into the table below.
    const size_t columns = pendingTable.alignments.size();
    const auto finished = [columns](std::vector<InlineBuilder>& cells) {
        std::vector<NoteInline> result;
        for (InlineBuilder& cell : cells) {
            result.push_back(std::move(cell.content));
        }
        // Short rows are padded to the column count, while longer ones keep their extra cells.
        while (result.size() < columns) {
            result.emplace_back();
        }
        return result;
    };
    NoteTable table{std::move(pendingTable.alignments), finished(pendingTable.header), {}};
    for (auto& row : pendingTable.rows) {
        table.rows.push_back(finished(row));
    }
    blocks_.push_back({NoteBlock::Table{std::move(table)}, NoteInline{}, pendingTable.quoteDepth});
}

} // namespace vorlenk
