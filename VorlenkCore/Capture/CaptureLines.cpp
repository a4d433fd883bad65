#include "VorlenkCore/Capture/CaptureLines.h"

#include <QStringList>

namespace vorlenk::CaptureLines {

namespace {

// Spaces and tabs in the platform's sense: tab and the Unicode space separators, not line breaks.
bool isBlankUnit(QChar unit) {
    return unit == QLatin1Char('\t') || unit.category() == QChar::Separator_Space;
}

QString trimmedBlanks(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlankUnit(line.at(begin))) {
        ++begin;
    }
    while (end > begin && isBlankUnit(line.at(end - 1))) {
        --end;
    }
    return line.sliced(begin, end - begin);
}

bool isBlank(const QString& line) {
    return trimmedBlanks(line).isEmpty();
}

} // namespace

Split split(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = unified.split(QLatin1Char('\n'));

    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && isBlank(lines.at(first))) {
        ++first;
    }
    while (last > first && isBlank(lines.at(last - 1))) {
        --last;
    }
    if (first == last) {
        return {};
    }
    Split result{trimmedBlanks(lines.at(first)), std::nullopt};
    qsizetype notesStart = first + 1;
    while (notesStart < last && isBlank(lines.at(notesStart))) {
        ++notesStart;
    }
    if (notesStart < last) {
        result.notes = lines.mid(notesStart, last - notesStart).join(QLatin1Char('\n'));
    }
    return result;
}

} // namespace vorlenk::CaptureLines
