#include "VorlenkCore/Capture/Text/PeerTextFormat.h"

#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"

#include <QRegularExpression>

namespace vorlenk {

namespace {

constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

QString trimmed(const QString& text) {
    return CaptureWhitespace::trimmed(text).toString();
}

bool isBlank(const QString& line) {
    return CaptureWhitespace::trimmed(line).isEmpty();
}

// The trimmed line without its label, itself trimmed.
QString labelValue(const QString& line, const QRegularExpression& label) {
    QString value = trimmed(line);
    const QRegularExpressionMatch match = label.match(value);
    if (match.hasMatch())
        value.remove(0, match.capturedLength());
    return trimmed(value);
}

std::optional<DayDate> whenDay(const QString& value, const DayDate& today, Weekday weekStart) {
    const QString lowered = value.toLower();
    if (lowered == QStringLiteral("today"))
        return today;
    if (lowered == QStringLiteral("tomorrow"))
        return today.addingDays(1);
    if (lowered == QStringLiteral("next week"))
        return today.next(weekStart, Calendar::utc());
    return PeerTextFormat::usDate(value);
}

} // namespace

size_t qHash(const PeerRichTask& task, size_t seed) {
    seed = qHashMulti(seed, task.title);
    seed = hashOptional(seed, task.notes);
    seed = qHashMulti(seed, task.tags);
    return hashOptional(seed, task.startDate);
}

std::optional<DayDate> PeerTextFormat::usDate(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d{1,2})/(\d{1,2})/(\d{4}))")), unicode);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool monthOk = false, dayOk = false, yearOk = false;
    const qint64 month = match.captured(1).toLongLong(&monthOk);
    const qint64 day = match.captured(2).toLongLong(&dayOk);
    const qint64 year = match.captured(3).toLongLong(&yearOk);
    if (!monthOk || !dayOk || !yearOk || year < 100 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    if (day > DayDate::daysInMonth(year, month, Calendar::utc()))
        return std::nullopt;
    return DayDate{year, month, day};
}

OutlineLine PeerTextFormat::outlineLine(const QString& line) {
    static const QRegularExpression dated(QRegularExpression::anchoredPattern(QStringLiteral(
                                              R"(-\s*\[([ xX])\]\s*(\d{1,2}/\d{1,2}/\d{4})\s+(.+))")),
                                          unicode);
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(-\s*\[([ xX])\]\s*(.+))")), unicode);
    static const QRegularExpression dueAtEnd(QStringLiteral(R"(\((\d{1,2}/\d{1,2}/\d{4})\)\s*$)"), unicode);
    static const QRegularExpression dueSuffix(QStringLiteral(R"(\s*\(\d{1,2}/\d{1,2}/\d{4}\)\s*$)"), unicode);

    if (const QRegularExpressionMatch match = dated.match(line); match.hasMatch()) {
        OutlineLine result{QString(), false, match.captured(1) != QStringLiteral(" "),
                           usDate(match.captured(2)), std::nullopt};
        const QString text = trimmed(match.captured(3));
        const QRegularExpressionMatch due = dueAtEnd.match(text);
        if (due.hasMatch()) {
            if (const auto dueDay = usDate(due.captured(1))) {
                result.dueDate = dueDay;
                result.title = trimmed(QString(text).remove(dueSuffix));
                return result;
            }
        }
        result.title = text;
        return result;
    }
    if (const QRegularExpressionMatch match = plain.match(line); match.hasMatch())
        return {trimmed(match.captured(2)), false, match.captured(1) != QStringLiteral(" "), std::nullopt,
                std::nullopt};
    return {line, false, false, std::nullopt, std::nullopt};
}

std::optional<PeerRichTask> PeerTextFormat::parseRich(const QString& text, const DayDate& today,
                                                      Weekday weekStart) {
    const QStringList lines = text.split(u'\n');
    if (lines.size() < 3)
        return std::nullopt;
    qsizetype tagsLine = -1, whenLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = trimmed(lines.at(i));
        if (tagsLine < 0 && line.startsWith(QStringLiteral("Tags:")))
            tagsLine = i;
        if (whenLine < 0 && line.startsWith(QStringLiteral("When:")))
            whenLine = i;
    }
    if (tagsLine < 0 && whenLine < 0)
        return std::nullopt;
    const qsizetype metadata = tagsLine < 0   ? whenLine
                               : whenLine < 0 ? tagsLine
                                              : std::min(tagsLine, whenLine);

    qsizetype titleLine = 0;
    while (titleLine < metadata && isBlank(lines.at(titleLine)))
        ++titleLine;
    // Text that opens with its metadata has no title to give the task.
    if (titleLine == metadata)
        return std::nullopt;

    PeerRichTask task;
    task.title = trimmed(lines.at(titleLine));
    qsizetype first = titleLine + 1, last = metadata;
    while (first < last && isBlank(lines.at(first)))
        ++first;
    while (last > first && isBlank(lines.at(last - 1)))
        --last;
    const QString notes = trimmed(lines.mid(first, last - first).join(u'\n'));
    if (!notes.isEmpty())
        task.notes = notes;

    if (tagsLine >= 0) {
        static const QRegularExpression label(QStringLiteral(R"(^Tags:\s*)"),
                                              QRegularExpression::CaseInsensitiveOption | unicode);
        for (const QString& piece : labelValue(lines.at(tagsLine), label).split(u',')) {
            const QString tag = trimmed(piece);
            if (!tag.isEmpty())
                task.tags.append(tag);
        }
    }
    if (whenLine >= 0) {
        static const QRegularExpression label(QStringLiteral(R"(^When:\s*)"),
                                              QRegularExpression::CaseInsensitiveOption | unicode);
        task.startDate = whenDay(labelValue(lines.at(whenLine), label), today, weekStart);
    }
    return task;
}

} // namespace vorlenk
