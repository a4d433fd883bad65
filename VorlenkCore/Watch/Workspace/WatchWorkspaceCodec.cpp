#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include "Platform/Compression/Lzfse.h"
#include "Platform/Compression/LzfseError.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceError.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

// Room is made ahead for at most this many tasks, whatever a header announces.
constexpr qint64 reserveLimit = 1 << 16;

QByteArray frame(const JsonValue& document) {
    const QByteArray compressed = Lzfse::compress(CanonicalJson::write(document));
    const auto length = quint32(compressed.size());
    QByteArray out;
    out.reserve(compressed.size() + 4);
    for (int i = 0; i < 4; ++i)
        out.append(char(length >> (8 * i)));
    out.append(compressed);
    return out;
}

void appendTasks(QByteArray& out, std::span<const WatchTask> tasks, WatchTaskFrame::Section section,
                 qsizetype frameSize) {
    for (size_t start = 0; start < tasks.size(); start += size_t(frameSize))
        out.append(WatchWorkspaceCodec::taskFrame(
            section, tasks.subspan(start, std::min(tasks.size() - start, size_t(frameSize)))));
}

class FrameCursor {
public:
    explicit FrameCursor(QByteArrayView data) : data_(data) {
        if (data.size() < 4 || data.first(4) != QByteArrayView(WatchWorkspaceCodec::magic)) {
            throw WatchWorkspaceError(WatchWorkspaceError::Kind::notAWorkspace);
        }
        at_ = 4;
    }

    // The next frame's JSON, or none at the end of the data.
    std::optional<JsonValue> next() {
        if (at_ >= data_.size())
            return std::nullopt;
        if (data_.size() - at_ < 4)
            throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
        const auto* p = reinterpret_cast<const quint8*>(data_.data() + at_);
        const qint64 length =
            qint64(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        at_ += 4;
        if (length > data_.size() - at_)
            throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
        const QByteArrayView payload = data_.sliced(at_, qsizetype(length));
        at_ += qsizetype(length);
        QByteArray json;
        try {
            json = Lzfse::decompress(payload, WatchWorkspaceCodec::frameOutputLimit);
        } catch (const LzfseError&) {
            throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
        }
        return CanonicalJson::parse(QByteArrayView(json));
    }

private:
    QByteArrayView data_;
    qsizetype at_ = 0;
};

WatchWorkspaceHeader readHeader(FrameCursor& cursor) {
    const std::optional<JsonValue> document = cursor.next();
    if (!document)
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
    WatchWorkspaceHeader header = JsonCodec<WatchWorkspaceHeader>::decode(*document, QString());
    if (header.schemaVersion > WatchWorkspaceHeader::currentSchemaVersion) {
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::unsupportedSchema, header.schemaVersion);
    }
    return header;
}

} // namespace

QByteArray WatchWorkspaceCodec::encode(const WatchWorkspace& workspace, qsizetype frameSize) {
    frameSize = std::max<qsizetype>(frameSize, 1);
    QByteArray out = magic;
    out.append(headerFrame(workspace.header));
    appendTasks(out, workspace.tasks, WatchTaskFrame::Section::open, frameSize);
    appendTasks(out, workspace.logged, WatchTaskFrame::Section::logged, frameSize);
    return out;
}

QByteArray WatchWorkspaceCodec::headerFrame(const WatchWorkspaceHeader& header) {
    return frame(JsonCodec<WatchWorkspaceHeader>::encode(header));
}

QByteArray WatchWorkspaceCodec::taskFrame(WatchTaskFrame::Section section, std::span<const WatchTask> tasks) {
    return frame(WatchTaskFrame::encode(section, tasks));
}

WatchWorkspaceHeader WatchWorkspaceCodec::decodeHeader(QByteArrayView data) {
    FrameCursor cursor(data);
    return readHeader(cursor);
}

WatchWorkspace WatchWorkspaceCodec::decode(QByteArrayView data) {
    WatchWorkspace workspace;
    FrameCursor cursor(data);
    workspace.header = readHeader(cursor);
    workspace.tasks.reserve(size_t(std::clamp<qint64>(workspace.header.taskCount, 0, reserveLimit)));
    workspace.logged.reserve(size_t(std::clamp<qint64>(workspace.header.loggedCount, 0, reserveLimit)));
    while (const std::optional<JsonValue> document = cursor.next()) {
        WatchTaskFrame frame = JsonCodec<WatchTaskFrame>::decode(*document, QString());
        auto& into = frame.section == WatchTaskFrame::Section::open ? workspace.tasks : workspace.logged;
        into.insert(into.end(), std::make_move_iterator(frame.tasks.begin()),
                    std::make_move_iterator(frame.tasks.end()));
    }
    if (qint64(workspace.tasks.size()) != workspace.header.taskCount ||
        qint64(workspace.logged.size()) != workspace.header.loggedCount) {
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::countMismatch);
    }
    return workspace;
}

} // namespace vorlenk
