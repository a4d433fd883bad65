// The saved navigation state of a window: any text either fails to read with a JSON error (and the window
// starts afresh) or reads as a state that writes an object reading back as the same state.
#include "FuzzInput.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkUI/Navigation/PersistedNavigation.h"

#include <optional>

using namespace vorlenk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    std::optional<PersistedNavigation> state;
    try {
        state =
            PersistedNavigation::fromJson(CanonicalJson::parseObject(QByteArrayView(data, qsizetype(size))));
    } catch (const JsonError&) {
        return 0;
    }
    const QByteArray written = CanonicalJson::write(state->toJson());
    const PersistedNavigation again =
        PersistedNavigation::fromJson(CanonicalJson::parseObject(QByteArrayView(written)));
    fuzz::require(again == *state, "a saved state reads back from what it writes", input);
    fuzz::require(CanonicalJson::write(again.toJson()) == written, "a saved state writes the same text again",
                  input);
    return 0;
}
