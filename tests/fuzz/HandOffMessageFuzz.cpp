// The message a later start hands to the running program: any bytes decode to arguments without
// failing, and those arguments encode to a message that decodes to them again.
#include "FuzzInput.h"
#include "Platform/Process/SingleInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    const QStringList arguments =
        SingleInstance::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray message = SingleInstance::encode(arguments);
    fuzz::require(SingleInstance::decode(message) == arguments, "arguments read back from their message",
                  input);
    fuzz::require(SingleInstance::encode(SingleInstance::decode(message)) == message,
                  "a message of whole arguments writes itself", input);
    return 0;
}
