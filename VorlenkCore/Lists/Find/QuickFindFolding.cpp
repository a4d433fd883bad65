/*
 * Puts text into the form in which quick find compares it, with a per-character path for Latin-1
 * text that is appended to a larger string.
 */
#include "VorlenkCore/Lists/Find/QuickFindFolding.h"

namespace vorlenk::QuickFindFolding {

QString folded(QStringView text) {
    return text.toString().toLower().normalized(QString::NormalizationForm_C);
}

void appendFolded(QString& out, QStringView text) {
    if (!isLatin1(text)) {
        out += folded(text);
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + text.size());
    // Taken after the resize, which may move the buffer.
    auto* to = reinterpret_cast<char16_t*>(out.data()) + start;
    const char16_t* from = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = latin1Lower(from[i]);
}

} // namespace vorlenk::QuickFindFolding
