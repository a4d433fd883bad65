#include "Vorlenk/QueuedCapture.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "VorlenkCore/Integration/CaptureQueue.h"
#include "VorlenkSystem/AppServices.h"

#include <QDateTime>
#include <cstdio>

namespace vorlenk {

int QueuedCapture::run(const CommandLine& line) {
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
