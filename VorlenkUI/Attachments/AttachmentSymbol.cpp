#include "VorlenkUI/Attachments/AttachmentSymbol.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

#include <QFileInfo>
#include <initializer_list>

namespace vorlenk {

namespace {

struct Row {
    const char* symbol;
    const char* tint;
    std::initializer_list<const char*> mimePrefixes;
    std::initializer_list<const char*> mimeTypes;
    std::initializer_list<const char*> extensions;
};

// First match wins; within a row the MIME test and the extension test are alternatives. The first three
// rows look at the MIME type only.
const Row rows[] = {
    {"photo", "teal", {"image/"}, {}, {}},
    {"film", "pink", {"video/"}, {}, {}},
    {"waveform", "yellow", {"audio/"}, {}, {}},
    {"doc.richtext", "red", {}, {"application/pdf"}, {"pdf"}},
    {"tablecells",
     "green",
     {},
     {"application/vnd.ms-excel", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
      "text/csv"},
     {"xls", "xlsx", "csv"}},
    {"rectangle.on.rectangle",
     "orange",
     {},
     {"application/vnd.ms-powerpoint",
      "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
     {"ppt", "pptx", "key"}},
    {"doc.text",
     "blue",
     {"text/"},
     {"application/msword", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
     {"doc", "docx", "rtf", "txt", "md"}},
    {"doc.zipper",
     "purple",
     {},
     {"application/zip", "application/x-zip-compressed"},
     {"zip", "gz", "tar", "7z"}},
    {"curlybraces", "cyan", {}, {"application/json"}, {"json", "xml", "yml", "yaml"}},
};

bool matches(const Row& row, const QString& mime, const QString& extension) {
    for (const char* prefix : row.mimePrefixes)
        if (mime.startsWith(QLatin1String(prefix)))
            return true;
    for (const char* type : row.mimeTypes)
        if (mime == QLatin1String(type))
            return true;
    for (const char* candidate : row.extensions)
        if (extension == QLatin1String(candidate))
            return true;
    return false;
}

} // namespace

AttachmentSymbol AttachmentSymbol::of(const std::optional<QString>& mimeType, const QString& filename) {
    const QString mime = mimeType.value_or(QString()).toLower();
    // The last extension only: "archive.tar.gz" is a gz file.
    const QString extension = QFileInfo(filename).suffix().toLower();
    for (const Row& row : rows)
        if (matches(row, mime, extension))
            return {QString::fromLatin1(row.symbol), QString::fromLatin1(row.tint)};
    return {QStringLiteral("doc"), QStringLiteral("secondary")};
}

QColor AttachmentSymbol::tintColor(const QString& tint, const QColor& text) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static constexpr Named named[] = {
        {"teal", "#30b0c7"}, {"pink", "#ff2d55"},   {"yellow", "#e6b400"},
        {"red", "#ff3b30"},  {"green", "#34c759"},  {"orange", "#ff9500"},
        {"blue", "#007aff"}, {"purple", "#af52de"}, {"cyan", "#32ade6"},
    };
    for (const Named& entry : named)
        if (tint == QLatin1String(entry.name))
            return QColor(QLatin1String(entry.hex));
    return SystemInks::withOpacity(text, 0.55);
}

} // namespace vorlenk
