// The watch workspace file as the watch reads it: any bytes either read or are refused with
// WatchWorkspaceError or JsonError, never read out of bounds; the header alone reads whenever the whole
// file does and agrees with it; what reads is written again as a file that reads back to it.
#include "FuzzInput.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceError.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<WatchWorkspaceHeader> header;
    try {
        header = WatchWorkspaceCodec::decodeHeader(file);
    } catch (const WatchWorkspaceError&) {
    } catch (const JsonError&) {
    }
    std::optional<WatchWorkspace> workspace;
    try {
        workspace = WatchWorkspaceCodec::decode(file);
    } catch (const WatchWorkspaceError&) {
    } catch (const JsonError&) {
    }
    if (!workspace)
        return 0;
    const QString input = QString::fromLatin1(file.toByteArray().toHex());
    fuzz::require(header == workspace->header, "the header reads alone as in the whole file", input);
    const QByteArray written = WatchWorkspaceCodec::encode(*workspace);
    fuzz::require(WatchWorkspaceCodec::decode(written) == *workspace, "a workspace read writes itself again",
                  input);
    return 0;
}
