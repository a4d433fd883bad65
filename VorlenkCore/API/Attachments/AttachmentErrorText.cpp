#include "VorlenkCore/API/Attachments/AttachmentErrorText.h"

namespace vorlenk {

QString attachmentErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

} // namespace vorlenk
