// Canonical JSON and the records read from it: text that reads writes canonical text that reads as the
// same value and writes itself again; an object that reads as a record writes an object that reads as the
// same record.
#include "FuzzInput.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace {

using namespace vorlenk;

template <class Record> void readsBack(const JsonObject& object, const QString& input) {
    std::optional<Record> record;
    try {
        record = Record::fromJson(object);
    } catch (const JsonError&) {
        return;
    }
    fuzz::require(Record::fromJson(record->toJson()) == *record, "a record reads back from what it writes",
                  input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    JsonValue value;
    try {
        value = CanonicalJson::parse(QByteArrayView(data, qsizetype(size)));
    } catch (const JsonError&) {
        return 0;
    }
    const QByteArray canonical = CanonicalJson::write(value);
    const JsonValue again = CanonicalJson::parse(QByteArrayView(canonical));
    fuzz::require(again == value, "canonical text reads as the same value", input);
    fuzz::require(CanonicalJson::write(again) == canonical, "canonical text writes itself", input);
    if (value.isObject()) {
        const JsonObject& object = value.toObject();
        readsBack<TaskItem>(object, input);
        readsBack<Project>(object, input);
        readsBack<Area>(object, input);
        readsBack<Reminder>(object, input);
        readsBack<TaskCollection>(object, input);
        readsBack<Plan>(object, input);
    }
    return 0;
}
