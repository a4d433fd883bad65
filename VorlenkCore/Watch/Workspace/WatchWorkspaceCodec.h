#pragma once

#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <span>

namespace vorlenk {

// The watch workspace file: the signature "VLNW", then frames of a 32-bit little-endian length and that
// many bytes of compressed JSON (keys sorted, instants as seconds since 2001). The first frame is the
// header; open tasks follow in frames of at most `frameSize`, then logged ones. No count, trailer or
// checksum: the end of the data ends the frames.
class WatchWorkspaceCodec {
public:
    static inline const QByteArray magic = QByteArrayLiteral("VLNW");
    static constexpr qsizetype frameSize = 400;
    // One frame never expands beyond this; a few bytes of damaged data may announce far more.
    static constexpr qsizetype frameOutputLimit = qsizetype(256) << 20;

    // Throws JsonError for a value JSON cannot carry. A frame size below 1 writes one task a frame.
    static QByteArray encode(const WatchWorkspace& workspace,
                             qsizetype frameSize = WatchWorkspaceCodec::frameSize);
    // One frame as the file holds it, length and compressed JSON; a file is the signature followed by
    // its frames, so frames compressed once can be put together again without compressing anew.
    static QByteArray headerFrame(const WatchWorkspaceHeader& header);
    static QByteArray taskFrame(WatchTaskFrame::Section section, std::span<const WatchTask> tasks);

    // Reads the signature and the header frame only. Throws WatchWorkspaceError (notAWorkspace,
    // truncated, unsupportedSchema) or JsonError.
    static WatchWorkspaceHeader decodeHeader(QByteArrayView data);
    // Reads every frame and checks the task counts against the header; never a partial workspace.
    // Throws as decodeHeader, and WatchWorkspaceError (truncated, countMismatch) or JsonError for the
    // task frames.
    static WatchWorkspace decode(QByteArrayView data);
};

} // namespace vorlenk
