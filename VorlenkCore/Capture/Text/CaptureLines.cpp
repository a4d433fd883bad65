#include "VorlenkCore/Capture/Text/CaptureLines.h"

#include "Platform/Text/TextBlanks.h"

#include <QStringList>

namespace vorlenk::CaptureLines {

namespace {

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
    Split result{trimmedBlanks(lines.at(first)).toString(), std::nullopt};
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
