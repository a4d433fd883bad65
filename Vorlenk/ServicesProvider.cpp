#include "Vorlenk/ServicesProvider.h"

#include "VorlenkCore/Capture/Text/CaptureLines.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(servicesLog, "vorlenk.services")

} // namespace

std::optional<QString> ServicesProvider::addText(const std::optional<QString>& selection) const {
    if (!selection || selection->trimmed().isEmpty())
        return uiText("services.noText", "Select some text to add to Vorlenk.");
    if (!show_) {
        qCCritical(servicesLog, "Add to Vorlenk invoked before the app environment was ready");
        return std::nullopt;
    }
    const CaptureLines::Split split = CaptureLines::split(*selection);
    show_(split.line, split.notes);
    return std::nullopt;
}

} // namespace vorlenk
