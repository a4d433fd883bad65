#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace vorlenk {

// The symbol and tint that stand for an attachment's kind on a tile without a thumbnail, chosen from its
// MIME type first and its file name's extension second (both compared in lower case).
struct AttachmentSymbol {
    QString symbol;
    // "teal", "pink", "yellow", "red", "green", "orange", "blue", "purple", "cyan" or "secondary".
    QString tint;

    static AttachmentSymbol of(const std::optional<QString>& mimeType, const QString& filename);
    // The tint's colour; "secondary" (and any unknown name) is the window text at the secondary opacity
    // of `text`.
    static QColor tintColor(const QString& tint, const QColor& text);

    bool operator==(const AttachmentSymbol&) const = default;
};

} // namespace vorlenk
