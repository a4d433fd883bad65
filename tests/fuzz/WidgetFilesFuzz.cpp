// The files the application and its widgets exchange: the snapshot file and the check-off requests of
// the action queue. Any bytes read as one or fail with a JSON error; what reads writes a text that reads
// as the same value and writes itself again.
#include "FuzzInput.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Integration/Widgets/WidgetCompletionRequest.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

namespace {

using namespace vorlenk;

template <class T> void readsBack(QByteArrayView bytes, const QString& input) {
    std::optional<T> value;
    try {
        value = T::decode(bytes);
    } catch (const JsonError&) {
        return;
    }
    const QByteArray written = value->encoded();
    std::optional<T> again;
    try {
        again = T::decode(QByteArrayView(written));
    } catch (const JsonError&) {
        fuzz::fail("a value reads back from what it writes", input);
    }
    fuzz::require(again->encoded() == written, "what is written writes itself again", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    const QByteArrayView bytes(data, qsizetype(size));
    readsBack<WidgetSnapshot>(bytes, input);
    readsBack<WidgetCompletionRequest>(bytes, input);
    return 0;
}
