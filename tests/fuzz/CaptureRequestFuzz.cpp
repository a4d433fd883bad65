// Capture requests handed over between processes: any bytes read as a request or fail with a JSON
// error; a request that reads writes a text that reads as the same request, and its draft never fails.
#include "FuzzInput.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"

#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    std::optional<CaptureRequest> request;
    try {
        request = CaptureRequest::decode(QByteArrayView(data, qsizetype(size)));
    } catch (const JsonError&) {
        return 0;
    }
    const QByteArray written = request->encoded();
    std::optional<CaptureRequest> again;
    try {
        again = CaptureRequest::decode(QByteArrayView(written));
    } catch (const JsonError&) {
        fuzz::fail("a request reads back from what it writes", input);
    }
    fuzz::require(again->encoded() == written, "a request writes the same text again", input);
    fuzz::require(again->id == request->id && again->text == request->text &&
                      again->notes == request->notes && again->source == request->source,
                  "the request's fields read back", input);
    static const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const std::optional<CaptureRequestDraft> draft = request->draft({}, DayDate{2025, 6, 1}, calendar);
    fuzz::require(request->draft({}, DayDate{2025, 6, 1}, calendar) == draft,
                  "a draft is made the same way each time", input);
    return 0;
}
