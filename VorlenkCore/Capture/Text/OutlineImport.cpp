#include "VorlenkCore/Capture/Text/OutlineImport.h"

#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"
#include "VorlenkCore/Capture/Text/PeerTextFormat.h"

#include <optional>

namespace vorlenk {

namespace {

// A tab counts four, a space one; any other character ends the indentation.
qsizetype indentation(const QString& line) {
    qsizetype width = 0;
    for (QChar c : line) {
        if (c == u'\t')
            width += 4;
        else if (c == u' ')
            width += 1;
        else
            break;
    }
    return width;
}

} // namespace

std::vector<OutlineLine> OutlineImport::lines(const QString& text) {
    std::vector<OutlineLine> result;
    std::optional<qsizetype> reference;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = CaptureWhitespace::trimmed(raw).toString();
        if (line.isEmpty())
            continue;
        const qsizetype indent = indentation(raw);
        const bool isChild = reference && indent > *reference;
        if (!isChild)
            reference = indent;
        OutlineLine read = PeerTextFormat::outlineLine(line);
        read.isChild = isChild;
        result.push_back(std::move(read));
    }
    return result;
}

std::vector<OutlineEntry> OutlineImport::parse(const QString& text) {
    std::vector<OutlineEntry> entries;
    for (OutlineLine& line : lines(text)) {
        if (line.isCompleted)
            continue;
        OutlineEntry entry{std::move(line.title), line.startDate, line.dueDate, {}};
        if (line.isChild && !entries.empty())
            entries.back().children.push_back(std::move(entry));
        else
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace vorlenk
