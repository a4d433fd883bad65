#include "VorlenkUI/Commands/Messages/AttachmentRejectionMessage.h"

#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

struct Reason {
    QString operator()(const AttachmentRejection::TooLarge& tooLarge) const {
        return uiText("attachment.tooLarge", "over the %@ limit")
            .replace(QLatin1String("%@"), ByteCountText::of(tooLarge.limit));
    }
    QString operator()(const AttachmentRejection::UnsupportedType&) const {
        return uiText("attachment.unsupported", "file type not supported");
    }
    QString operator()(const AttachmentRejection::Unreadable&) const {
        return uiText("attachment.unreadable", "could not be read");
    }
};

} // namespace

QString AttachmentRejectionMessage::of(const AttachmentRejection& rejection) {
    return rejection.filename() + QStringLiteral(": ") + std::visit(Reason{}, rejection.reason);
}

} // namespace vorlenk
