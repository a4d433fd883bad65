// Sync pages read from server bytes: any text either reads as a whole page or fails with a JSON error,
// and every record of a page that reads maps to a local record and back to a payload without failing.
#include "FuzzInput.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"
#include "VorlenkCore/Wire/WireMapping.h"

#include <QByteArrayView>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    SyncPageWire page;
    try {
        page = JsonCodec<SyncPageWire>::decode(
            CanonicalJson::parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))), {});
    } catch (const JsonError&) {
        return 0;
    }
    const QDateTime now = page.serverTime;
    for (const TaskWire& wire : page.tasks) {
        const TaskItem task = WireMapping::task(wire, std::nullopt, now);
        fuzz::require(task.id.rawValue == wire.id, "a task keeps its id", input);
        fuzz::require(WireMapping::task(wire, task, now) == task,
                      "mapping over its own result changes nothing", input);
        WireMapping::payload(task, true, Calendar::utc());
        wire.recurrenceRule();
        try {
            wire.spawnedInstanceWire();
        } catch (const JsonError&) {
        }
        for (const AttachmentWire& attachment : wire.attachments.value_or(std::vector<AttachmentWire>{})) {
            attachmentFromWire(attachment, AttachmentOwner::task(task.id), now);
        }
    }
    for (const ProjectWire& wire : page.projects) {
        WireMapping::payload(WireMapping::project(wire, std::nullopt, now));
    }
    for (const AreaWire& wire : page.areas) {
        WireMapping::payload(WireMapping::area(wire, std::nullopt, now));
    }
    for (const TagWire& wire : page.tags) {
        WireMapping::payload(WireMapping::tag(wire, std::nullopt, now));
    }
    for (const CollectionWire& wire : page.collections) {
        WireMapping::payload(WireMapping::collection(wire, std::nullopt, now));
    }
    for (const PlanWire& wire : page.plans) {
        WireMapping::payload(WireMapping::plan(wire, std::nullopt, now));
    }
    return 0;
}
