#include "VorlenkCore/Watch/Protocol/WatchEdit.h"

namespace vorlenk {

std::optional<QString> WatchEdit::title(const QString& text) {
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> WatchEdit::notes(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace vorlenk
