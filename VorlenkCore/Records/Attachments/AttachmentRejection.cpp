/*
 * Words the reason for a refused attachment once, at construction, and finds the file name in
 * whichever alternative the reason holds.
 */
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

namespace vorlenk {

namespace {

QString describe(const AttachmentRejection::Reason& reason) {
    if (const auto* tooLarge = std::get_if<AttachmentRejection::TooLarge>(&reason)) {
        return QStringLiteral("%1 is too large (%2 bytes, limit %3)")
            .arg(tooLarge->filename)
            .arg(tooLarge->size)
            .arg(tooLarge->limit);
    }
    if (const auto* unsupported = std::get_if<AttachmentRejection::UnsupportedType>(&reason)) {
        return QStringLiteral("%1 has an unsupported type (%2)")
            .arg(unsupported->filename, unsupported->mimeType.value_or(QStringLiteral("none")));
    }
    return QStringLiteral("%1 cannot be read")
        .arg(std::get<AttachmentRejection::Unreadable>(reason).filename);
}

} // namespace

// The member is initialised before m_what, following declaration order, so describe() must read
// this->reason; the parameter of the same name has been moved from by then.
AttachmentRejection::AttachmentRejection(Reason reason)
    : reason(std::move(reason)), m_what(describe(this->reason).toUtf8()) {}

const QString& AttachmentRejection::filename() const {
    // The explicit return type makes the lambda return a reference into the held reason, not to a
    // temporary copy.
    return std::visit([](const auto& reason) -> const QString& { return reason.filename; }, reason);
}

} // namespace vorlenk
