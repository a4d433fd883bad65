#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <array>
#include <utility>

namespace vorlenk {

namespace {

QRegularExpression pattern(const char* text) {
    return QRegularExpression(QString::fromUtf8(text), QRegularExpression::UseUnicodePropertiesOption);
}

// Spaces and tabs only: a lone carriage return stays, as it does not end a line.
bool isHorizontalSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimHorizontal(const QString& line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isHorizontalSpace(line.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

// Absent when the line goes altogether (code fences and rules).
std::optional<QString> cleanLine(const QString& raw) {
    static const QRegularExpression rule = pattern(R"(^([-*_]\s*){3,}$)");
    static const std::array<std::pair<QRegularExpression, QString>, 12> replacements{{
        {pattern(R"(^#{1,6}\s+)"), QString()},
        {pattern(R"(^(>\s?)+)"), QString()},
        {pattern(R"(^([-*+]|\d+[.)])\s+(\[[ xX]\]\s+)?)"), QStringLiteral("\u2022 ")},
        {pattern(R"(!\[([^\]]*)\]\([^)]*\))"), QStringLiteral("\\1")},
        {pattern(R"(\[([^\]]+)\]\([^)]*\))"), QStringLiteral("\\1")},
        {pattern(R"(<[^>]+>)"), QString()},
        {pattern(R"(\*\*(.+?)\*\*)"), QStringLiteral("\\1")},
        {pattern(R"((?<!\w)__(.+?)__(?!\w))"), QStringLiteral("\\1")},
        {pattern(R"(\*(\S(.*?\S)?)\*)"), QStringLiteral("\\1")},
        {pattern(R"((?<!\w)_(\S(.*?\S)?)_(?!\w))"), QStringLiteral("\\1")},
        {pattern(R"(~~(.+?)~~)"), QStringLiteral("\\1")},
        {pattern(R"(`([^`]*)`)"), QStringLiteral("\\1")},
    }};
    static const QRegularExpression blanks = pattern(R"([ \t]{2,})");
    QString line = trimHorizontal(raw);
    if (line.startsWith(QLatin1String("```")) || line.startsWith(QLatin1String("~~~"))) {
        return std::nullopt;
    }
    if (rule.match(line).hasMatch()) {
        return std::nullopt;
    }
    for (const auto& [expression, replacement] : replacements) {
        line.replace(expression, replacement);
    }
    line.replace(blanks, QStringLiteral(" "));
    return trimHorizontal(line);
}

// The offsets of the first `count` grapheme clusters' end, or -1 when the text has no more than that.
qsizetype graphemeEnd(const QString& text, qint64 count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 seen = 0;
    qsizetype at = 0;
    while ((at = finder.toNextBoundary()) != -1) {
        if (at == 0)
            continue;
        ++seen;
        if (seen == count) {
            return at < text.size() ? at : -1;
        }
    }
    return -1;
}

qint64 graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 seen = 0;
    qsizetype at = 0;
    while ((at = finder.toNextBoundary()) != -1) {
        if (at > 0)
            ++seen;
    }
    return seen;
}

} // namespace

std::optional<QString> NotesExcerpt::make(const std::optional<QString>& notes, qint64 limit) {
    if (!notes || limit <= 0) {
        return std::nullopt;
    }
    static const QRegularExpression blankRuns = pattern("\n{3,}");
    QString text = *notes;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList kept;
    for (const QString& line : text.split(u'\n')) {
        if (auto cleaned = cleanLine(line)) {
            kept.append(std::move(*cleaned));
        }
    }
    QString joined = kept.join(u'\n');
    joined.replace(blankRuns, QStringLiteral("\n\n"));
    joined = joined.trimmed();
    if (joined.isEmpty()) {
        return std::nullopt;
    }
    if (qint64(joined.size()) <= limit || graphemeCount(joined) <= limit) {
        return joined;
    }
    const qsizetype cut = limit - 1 > 0 ? graphemeEnd(joined, limit - 1) : 0;
    return joined.left(cut).trimmed() + QStringLiteral("\u2026");
}

} // namespace vorlenk
