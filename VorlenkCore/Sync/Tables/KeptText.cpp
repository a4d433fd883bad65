/*
 * Words the lines that keep replaced titles and notes, and adds them to notes without repeats and
 * within the limit. titleLine or notesBlock makes the text, then appended places it.
 */
#include "VorlenkCore/Sync/Tables/KeptText.h"

#include "Platform/Text/Graphemes.h"

#include <QTextBoundaryFinder>

namespace vorlenk::KeptText {

namespace {

const QString separator = QStringLiteral("\n\n");

qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool breaksLine(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

QString titleLine(const QString& title) {
    QString flat;
    flat.reserve(title.size());
    for (const QChar c : title) {
        if (breaksLine(c))
            flat += QLatin1Char(' ');
        else if (c == QChar(0x201C) || c == QChar(0x201D))
            flat += QLatin1Char('"');
        else
            flat += c;
    }
    // Trimming comes after the loop, so line breaks at the ends, by now spaces, go too.
    return QStringLiteral("Title replaced in a sync: \u201c%1\u201d")
        .arg(TaskTextBounds::title(flat.trimmed()));
}

QString notesBlock(const QString& notes) {
    return QStringLiteral("Notes replaced in a sync: \u201c%1\u201d").arg(notes);
}

std::optional<QString> appended(const std::optional<QString>& notes, const QString& kept) {
    const QString current = notes.value_or(QString());
    // Empty kept text adds nothing, and a repeat of the same merge finds its line here and stops.
    if (kept.isEmpty() || current.contains(kept))
        return std::nullopt;
    const QString gap = current.isEmpty() ? QString() : separator;
    QString text = kept;
    // Every character holds at least one UTF-16 unit: a text this short fits whatever its characters.
    if (current.size() + gap.size() + kept.size() > notesLimit) {
        // Room is counted in user-perceived characters. With a limit of 100, notes of 90 and the
        // two-character gap leave 8; at 98 nothing fits and the notes stay as they are.
        const qsizetype room = notesLimit - graphemeCount(current) - gap.size();
        if (room <= 0)
            return std::nullopt;
        text = boundedText(kept, room);
        // Cut before: the same cut text is there already.
        if (current.contains(text))
            return std::nullopt;
    }
    return current + gap + text;
}

} // namespace vorlenk::KeptText
