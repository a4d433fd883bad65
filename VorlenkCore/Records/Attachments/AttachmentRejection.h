/*
 * Carries the reason for a refused attachment as a variant inside a std::exception, so a handler
 * can branch on the reason or just print what().
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>
#include <variant>

namespace vorlenk {

// Why a file was not attached; thrown by the attachment service, never stored.
class AttachmentRejection : public std::exception {
public:
    struct TooLarge {
        QString filename;
        qint64 size = 0;
        qint64 limit = 0;
        bool operator==(const TooLarge&) const = default;
    };
    struct UnsupportedType {
        QString filename;
        // When absent, the message shows "none" in its place.
        std::optional<QString> mimeType;
        bool operator==(const UnsupportedType&) const = default;
    };
    struct Unreadable {
        QString filename;
        bool operator==(const Unreadable&) const = default;
    };
    using Reason = std::variant<TooLarge, UnsupportedType, Unreadable>;

    explicit AttachmentRejection(Reason reason);

    // Must stay declared before m_what, whose initialiser reads it. Assigning a new reason later
    // does not reword the message.
    Reason reason;

    const QString& filename() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const AttachmentRejection& other) const { return reason == other.reason; }

private:
    // UTF-8 bytes of the message; what() returns a pointer into them, valid while this object
    // lives.
    QByteArray m_what;
};

} // namespace vorlenk
