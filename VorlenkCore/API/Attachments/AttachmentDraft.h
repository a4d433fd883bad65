#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>
#include <variant>

namespace vorlenk {

// One file the person wants to attach, as the interface hands it over: its display name (also the
// basis of the stored file's name), the media type the caller made out (none when it could not), and
// where the bytes come from.
struct AttachmentDraft {
    // A file picked or dropped; only local files can be read.
    struct File {
        QUrl url;
        bool operator==(const File&) const = default;
    };
    // Bytes in memory, such as a pasted image.
    struct Data {
        QByteArray bytes;
        bool operator==(const Data&) const = default;
    };
    using Source = std::variant<File, Data>;

    QString filename;
    std::optional<QString> mimeType;
    Source source;

    bool operator==(const AttachmentDraft&) const = default;
};

} // namespace vorlenk
