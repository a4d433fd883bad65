// Text pasted or dropped into a list: the outline reader, the peer text reader and the clipboard
// marker never fail, read the same way each time, and an outline has one level of children at most.
#include "FuzzInput.h"
#include "VorlenkCore/Capture/Text/OutlineImport.h"
#include "VorlenkCore/Capture/Text/PeerTextFormat.h"
#include "VorlenkCore/Capture/Text/TaskClipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    const QString stripped = TaskClipboard::strippingNonce(input);
    fuzz::require(TaskClipboard::strippingNonce(input) == stripped, "the marker is stripped the same way",
                  input);
    TaskClipboard::nonce(input);
    const DayDate today{2025, 6, 1};
    const std::optional<PeerRichTask> rich = PeerTextFormat::parseRich(stripped, today, Weekday::monday);
    fuzz::require(PeerTextFormat::parseRich(stripped, today, Weekday::monday) == rich,
                  "peer text reads the same way each time", input);
    const std::vector<OutlineEntry> entries = OutlineImport::parse(stripped);
    fuzz::require(OutlineImport::parse(stripped) == entries, "an outline reads the same way each time",
                  input);
    for (const OutlineEntry& entry : entries)
        for (const OutlineEntry& child : entry.children)
            fuzz::require(child.children.empty(), "an outline is never deeper than one level", input);
    return 0;
}
