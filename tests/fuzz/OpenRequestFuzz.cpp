// Open requests read from links: whatever is read writes back as a link that reads as the same request.
#include "FuzzInput.h"
#include "VorlenkCore/DeepLinks/OpenRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    // A search-index identity keeps its identifier verbatim, so only links are read back.
    OpenRequest::fromSpotlightItem(input);
    for (const auto& request : {OpenRequest::parse(input), OpenRequest::parse(QUrl(input))}) {
        if (!request)
            continue;
        fuzz::require(OpenRequest::parse(request->text()) == request, "the link text reads back", input);
        fuzz::require(OpenRequest::parse(request->url()) == request, "the link reads back", input);
    }
    return 0;
}
