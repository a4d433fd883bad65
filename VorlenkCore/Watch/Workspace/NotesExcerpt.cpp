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
    // Each expression comes with a test no line it could change fails, so plain lines (most of them)
    // run no expression at all.
    struct Replacement {
        QRegularExpression expression;
        QString replacement;
        bool (*mayMatch)(const QString&);
    };
    static const QRegularExpression rule = pattern(R"(^([-*_]\s*){3,}$)");
    static const std::array<Replacement, 12> replacements{{
        {pattern(R"(^#{1,6}\s+)"), QString(), [](const QString& l) { return l.startsWith(u'#'); }},
        {pattern(R"(^(>\s?)+)"), QString(), [](const QString& l) { return l.startsWith(u'>'); }},
        {pattern(R"(^([-*+]|\d+[.)])\s+(\[[ xX]\]\s+)?)"), QStringLiteral("\u2022 "),
         [](const QString& l) {
             return !l.isEmpty() &&
                    (l[0] == u'-' || l[0] == u'*' || l[0] == u'+' || l[0].isDigit() || l[0].isSurrogate());
         }},
        {pattern(R"(!\[([^\]]*)\]\([^)]*\))"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(QLatin1String("![")); }},
        {pattern(R"(\[([^\]]+)\]\([^)]*\))"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(QLatin1String("](")); }},
        {pattern(R"(<[^>]+>)"), QString(), [](const QString& l) { return l.contains(u'<'); }},
        {pattern(R"(\*\*(.+?)\*\*)"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(QLatin1String("**")); }},
        {pattern(R"((?<!\w)__(.+?)__(?!\w))"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(QLatin1String("__")); }},
        {pattern(R"(\*(\S(.*?\S)?)\*)"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(u'*'); }},
        {pattern(R"((?<!\w)_(\S(.*?\S)?)_(?!\w))"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(u'_'); }},
        {pattern(R"(~~(.+?)~~)"), QStringLiteral("\\1"),
         [](const QString& l) { return l.contains(QLatin1String("~~")); }},
        {pattern(R"(`([^`]*)`)"), QStringLiteral("\\1"), [](const QString& l) { return l.contains(u'`'); }},
    }};
    static const QRegularExpression blanks = pattern(R"([ \t]{2,})");
    QString line = trimHorizontal(raw);
    if (line.startsWith(QLatin1String("```")) || line.startsWith(QLatin1String("~~~"))) {
        return std::nullopt;
    }
    if ((line.startsWith(u'-') || line.startsWith(u'*') || line.startsWith(u'_')) &&
        rule.match(line).hasMatch()) {
        return std::nullopt;
    }
    for (const Replacement& r : replacements) {
        if (r.mayMatch(line))
            line.replace(r.expression, r.replacement);
    }
    if (line.contains(QLatin1String("  ")) || line.contains(u'\t'))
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
    if (joined.contains(QLatin1String("\n\n\n")))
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
