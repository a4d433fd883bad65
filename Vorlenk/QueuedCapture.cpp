#include "Vorlenk/QueuedCapture.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Vorlenk/Automation/AutomationService.h"
#include "VorlenkCore/Integration/CaptureQueue.h"
#include "VorlenkIntents/GtdListAppEnum.h"
#include "VorlenkIntents/IntentError.h"
#include "VorlenkSystem/AppServices.h"

#include <QDateTime>
#include <cstdio>

namespace vorlenk {

int QueuedCapture::run(const CommandLine& line) {
    // What `add` would refuse is refused here too, before anything is queued: the import runs later,
    // where nobody hears why a capture was dropped or put elsewhere.
    if (line.value.trimmed().isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(IntentError::text(IntentError::Case::nothingToAdd)));
        return 1;
    }
    if (line.list && !gtdListAppEnumFromRaw(*line.list)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(AutomationService::unknownListText(*line.list)));
        return 1;
    }
    const std::optional<CaptureQueue> queue =
        CaptureQueue::inContainer(AppServices::openGroupContainer(AppServices::Locations::standard()));
    if (!queue) {
        std::fputs("The shared folder could not be opened.\n", stderr);
        return 1;
    }
    CaptureRequest request;
    request.id = QUuid::createUuid();
    request.text = line.value;
    request.notes = line.notes;
    if (line.list)
        request.overrides = CaptureOverrides{line.list, {}, {}, {}, {}, {}};
    request.source = CaptureRequest::Source::intent;
    request.createdAt = QDateTime::currentDateTimeUtc();
    try {
        const QString path = queue->enqueue(request);
        std::fprintf(stdout, "%s\n", qUtf8Printable(path));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The capture could not be queued: %s\n", error.what());
        return 1;
    }
}

} // namespace vorlenk
