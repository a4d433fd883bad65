#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include "Platform/Compression/Lzfse.h"
#include "Platform/Compression/LzfseError.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceError.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace vorlenk {

namespace {

// Room is made ahead for at most this many tasks, whatever a header announces.
constexpr qint64 reserveLimit = 1 << 16;

QByteArray frame(const QByteArray& json) {
    const QByteArray compressed = Lzfse::compress(json);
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

// The JSON of one frame's compressed bytes; damaged bytes count as a file cut short.
JsonValue inflate(QByteArrayView payload) {
    QByteArray json;
    try {
        json = Lzfse::decompress(payload, WatchWorkspaceCodec::frameOutputLimit);
    } catch (const LzfseError&) {
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
    }
    return CanonicalJson::parse(QByteArrayView(json));
}

class FrameCursor {
public:
    explicit FrameCursor(QByteArrayView data) : data_(data) {
        if (data.size() < 4 || data.first(4) != QByteArrayView(WatchWorkspaceCodec::magic)) {
            throw WatchWorkspaceError(WatchWorkspaceError::Kind::notAWorkspace);
        }
        at_ = 4;
    }

    // The next frame's compressed bytes, or none at the end of the data.
    std::optional<QByteArrayView> next() {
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
        return payload;
    }

private:
    QByteArrayView data_;
    qsizetype at_ = 0;
};

// The threads that read task frames. Few: each may hold a frame inflated to its limit, and a damaged
// file can announce that much for every frame.
QThreadPool& readers() {
    struct Readers : QThreadPool {
        Readers() { setMaxThreadCount(std::min(4, QThread::idealThreadCount())); }
    };
    static Readers pool;
    return pool;
}

// One task frame read on a thread of its own: its tasks, or what reading it threw.
struct FrameRead {
    QByteArrayView payload;
    std::optional<WatchTaskFrame> frame;
    std::exception_ptr error;
};

WatchWorkspaceHeader readHeader(FrameCursor& cursor) {
    const std::optional<QByteArrayView> payload = cursor.next();
    if (!payload)
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::truncated);
    WatchWorkspaceHeader header = JsonCodec<WatchWorkspaceHeader>::decode(inflate(*payload), QString());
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
    return frame(CanonicalJson::write(JsonCodec<WatchWorkspaceHeader>::encode(header)));
}

QByteArray WatchWorkspaceCodec::taskFrame(WatchTaskFrame::Section section, std::span<const WatchTask> tasks) {
    return frame(WatchTaskFrame::write(section, tasks));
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
    // The frames are found one after the other, then inflated and read side by side; whatever fails is
    // reported as a reading in file order would meet it: the first frame's fault, a cut in the layout
    // counting as the fault of the frame where it lies.
    std::vector<FrameRead> reads;
    std::exception_ptr layoutFault;
    try {
        while (const std::optional<QByteArrayView> payload = cursor.next())
            reads.push_back({*payload, std::nullopt, nullptr});
    } catch (const WatchWorkspaceError&) {
        layoutFault = std::current_exception();
    }
    QtConcurrent::blockingMap(&readers(), reads, [](FrameRead& read) {
        try {
            read.frame = JsonCodec<WatchTaskFrame>::decode(inflate(read.payload), QString());
        } catch (...) {
            read.error = std::current_exception();
        }
    });
    for (FrameRead& read : reads) {
        if (read.error)
            std::rethrow_exception(read.error);
        auto& into =
            read.frame->section == WatchTaskFrame::Section::open ? workspace.tasks : workspace.logged;
        into.insert(into.end(), std::make_move_iterator(read.frame->tasks.begin()),
                    std::make_move_iterator(read.frame->tasks.end()));
    }
    if (layoutFault)
        std::rethrow_exception(layoutFault);
    if (qint64(workspace.tasks.size()) != workspace.header.taskCount ||
        qint64(workspace.logged.size()) != workspace.header.loggedCount) {
        throw WatchWorkspaceError(WatchWorkspaceError::Kind::countMismatch);
    }
    return workspace;
}

} // namespace vorlenk
