#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include "Platform/Compression/Lzfse.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceError.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceIntake.h"
#include "WatchWorkspaceSamples.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::WatchWorkspaceSamples;

namespace {

struct Frame {
    JsonValue json;
};

// The frames of a file, read with nothing but the layout: signature, then length and payload pairs.
std::vector<Frame> frames(const QByteArray& file) {
    std::vector<Frame> result;
    qsizetype at = 4;
    while (at < file.size()) {
        const auto* p = reinterpret_cast<const quint8*>(file.constData() + at);
        const qsizetype length = qsizetype(p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24);
        result.push_back({CanonicalJson::parse(QByteArrayView(Lzfse::decompress(file.mid(at + 4, length))))});
        at += 4 + length;
    }
    return result;
}

QByteArray frameOf(const QByteArray& json) {
    const QByteArray compressed = Lzfse::compress(json);
    QByteArray out;
    const auto n = quint32(compressed.size());
    for (int i = 0; i < 4; ++i)
        out.append(char(n >> (8 * i)));
    return out + compressed;
}

QByteArray headerJson(const WatchWorkspaceHeader& header) {
    return CanonicalJson::write(JsonCodec<WatchWorkspaceHeader>::encode(header));
}

WatchWorkspaceError::Kind failureOf(const QByteArray& data, bool headerOnly = false) {
    try {
        if (headerOnly) {
            WatchWorkspaceCodec::decodeHeader(data);
        } else {
            WatchWorkspaceCodec::decode(data);
        }
    } catch (const WatchWorkspaceError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "decoded";
    return WatchWorkspaceError::Kind::notAWorkspace;
}

} // namespace

TEST(WatchWorkspaceCodecTest, RoundTripsWithOneFramePerFourHundredTasks) {
    struct Case {
        int open;
        int logged;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{400, 0}, Case{401, 3}, Case{5000, 401}}) {
        SCOPED_TRACE(testing::Message() << c.open << " open, " << c.logged << " logged");
        const WatchWorkspace workspace = WatchWorkspaceSamples::workspace(c.open, c.logged);
        const QByteArray file = WatchWorkspaceCodec::encode(workspace);
        ASSERT_TRUE(file.startsWith("VLNW"));
        const std::vector<Frame> read = frames(file);
        const size_t openFrames = size_t((c.open + 399) / 400);
        ASSERT_EQ(read.size(), 1 + openFrames + size_t((c.logged + 399) / 400));
        for (size_t i = 1; i < read.size(); ++i) {
            const JsonObject& frame = read[i].json.toObject();
            const bool isOpen = i <= openFrames;
            EXPECT_EQ(frame.value(QStringLiteral("section")).toString(), isOpen ? "open" : "logged");
            const qsizetype expected =
                isOpen ? std::min<qsizetype>(400, c.open - qsizetype(i - 1) * 400)
                       : std::min<qsizetype>(400, c.logged - qsizetype(i - 1 - openFrames) * 400);
            EXPECT_EQ(frame.value(QStringLiteral("tasks")).toArray().size(), expected);
        }
        EXPECT_EQ(WatchWorkspaceCodec::decode(file), workspace);
        EXPECT_EQ(WatchWorkspaceCodec::decodeHeader(file), workspace.header);
    }
}

TEST(WatchWorkspaceCodecTest, WritesSortedKeysInstantsAsSecondsSince2001AndDaysAsText) {
    WatchWorkspace workspace = WatchWorkspaceSamples::workspace(1, 0);
    workspace.header.generatedAt = WatchWorkspaceSamples::at(2001, 1, 2, 0, 0);
    workspace.header.today = DayDate{987, 3, 5};
    workspace.tasks[0].createdAt = WatchWorkspaceSamples::at(2001, 1, 1, 0, 0, 1500);
    workspace.tasks[0].notesExcerpt.reset();
    const QByteArray file = WatchWorkspaceCodec::encode(workspace);
    const QByteArray header =
        Lzfse::decompress(file.mid(8, qsizetype(quint8(file[4]) | quint8(file[5]) << 8)));
    EXPECT_TRUE(header.contains(R"("generatedAt":86400,)")) << header.constData();
    EXPECT_TRUE(header.contains(R"("today":"0987-03-05")"));
    EXPECT_TRUE(header.startsWith(R"({"areas":[],"counts":{)"));
    const JsonObject task = frames(file)[1].json.toObject().value("tasks").toArray().at(0).toObject();
    EXPECT_EQ(task.value("createdAt"), JsonValue(1.5));
    EXPECT_FALSE(task.contains("notesExcerpt"));
}

TEST(WatchWorkspaceCodecTest, RefusesWhatIsNotACompleteWorkspace) {
    const WatchWorkspace workspace = WatchWorkspaceSamples::workspace(5, 2);
    const QByteArray file = WatchWorkspaceCodec::encode(workspace);
    WatchWorkspaceHeader announcesMore = workspace.header;
    announcesMore.taskCount = 6;
    const QByteArray countMismatch = "VLNW" + frameOf(headerJson(announcesMore)) +
                                     file.mid(4 + 4 + qsizetype(quint8(file[4]) | quint8(file[5]) << 8));
    struct Case {
        const char* name;
        QByteArray data;
        WatchWorkspaceError::Kind kind;
        bool headerToo;
    };
    using Kind = WatchWorkspaceError::Kind;
    const std::vector<Case> cases = {
        {"3 bytes", "VLN", Kind::notAWorkspace, true},
        {"wrong signature", "VLNX" + file.mid(4), Kind::notAWorkspace, true},
        {"signature alone", "VLNW", Kind::truncated, true},
        {"signature and part of a length", "VLNW\x01\x00", Kind::truncated, true},
        {"length past the end", "VLNW" + QByteArray("\xff\x00\x00\x00", 4) + "abc", Kind::truncated, true},
        {"payload that is not compressed", "VLNW" + QByteArray("\x03\x00\x00\x00", 4) + "abc",
         Kind::truncated, true},
        {"stray bytes after the last frame", file + "\x01\x02", Kind::truncated, false},
        {"a frame missing", file.left(file.lastIndexOf("bvx") - 200), Kind::truncated, false},
        {"announces another count", countMismatch, Kind::countMismatch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(c.data), c.kind);
        if (c.headerToo) {
            EXPECT_EQ(failureOf(c.data, true), c.kind);
        } else {
            EXPECT_NO_THROW(WatchWorkspaceCodec::decodeHeader(c.data));
        }
    }

    // Of several faults, the one met first in file order is reported, however the frames are read.
    const QByteArray header = "VLNW" + frameOf(headerJson(workspace.header));
    const QByteArray cut = QByteArray("\xff\x00\x00\x00", 4);
    const QByteArray notCompressed = QByteArray("\x03\x00\x00\x00", 4) + "abc";
    EXPECT_THROW(WatchWorkspaceCodec::decode(header + frameOf("{}") + cut), JsonError);
    EXPECT_EQ(failureOf(header + notCompressed + frameOf("{}")), Kind::truncated);
    EXPECT_THROW(WatchWorkspaceCodec::decode(header + frameOf("[]") + notCompressed), JsonError);
}

TEST(WatchWorkspaceCodecTest, ReadsSchemasUpToItsOwnAndFramesInAnyOrder) {
    WatchWorkspace workspace = WatchWorkspaceSamples::workspace(2, 1);
    for (const qint64 version : {qint64(-1), qint64(0), qint64(1)}) {
        workspace.header.schemaVersion = version;
        EXPECT_EQ(WatchWorkspaceCodec::decode(WatchWorkspaceCodec::encode(workspace)), workspace);
    }
    workspace.header.schemaVersion = 2;
    try {
        WatchWorkspaceCodec::decodeHeader(WatchWorkspaceCodec::encode(workspace));
        ADD_FAILURE() << "a newer schema read";
    } catch (const WatchWorkspaceError& error) {
        EXPECT_EQ(error, WatchWorkspaceError(WatchWorkspaceError::Kind::unsupportedSchema, 2));
        EXPECT_NE(error, WatchWorkspaceError(WatchWorkspaceError::Kind::unsupportedSchema, 3));
    }

    workspace.header.schemaVersion = 1;
    const auto frameJson = [](const char* section, const std::vector<WatchTask>& tasks) {
        return CanonicalJson::write(
            JsonCodec<WatchTaskFrame>::encode({*watchTaskFrameSectionFromRaw(section), tasks}));
    };
    const QByteArray loggedFirst =
        "VLNW" + frameOf(headerJson(workspace.header)) + frameOf(frameJson("logged", workspace.logged)) +
        frameOf(frameJson("open", {workspace.tasks[0]})) + frameOf(frameJson("open", {workspace.tasks[1]}));
    EXPECT_EQ(WatchWorkspaceCodec::decode(loggedFirst), workspace);

    QByteArray badSection = frameJson("open", workspace.tasks);
    badSection.replace("\"open\"", "\"Open\"");
    EXPECT_THROW(
        WatchWorkspaceCodec::decode("VLNW" + frameOf(headerJson(workspace.header)) + frameOf(badSection)),
        JsonError);
}

TEST(WatchWorkspaceCodecTest, HugeAnnouncedCountsAreRefusedWithoutReservingForThem) {
    WatchWorkspace workspace = WatchWorkspaceSamples::workspace(1, 0);
    workspace.header.taskCount = qint64(1) << 60;
    EXPECT_EQ(failureOf(WatchWorkspaceCodec::encode(workspace)), WatchWorkspaceError::Kind::countMismatch);
}

TEST(WatchWorkspaceIntakeTest, TakesOnlyAStrictlyNewerWorkspace) {
    using D = WatchWorkspaceIntake::Decision;
    const QDateTime t = WatchWorkspaceSamples::at(2025, 3, 30);
    struct Case {
        std::optional<QDateTime> incoming;
        std::optional<QDateTime> held;
        D decision;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, D::discard}, Case{std::nullopt, t, D::discard},
                          Case{t, std::nullopt, D::keep}, Case{t.addMSecs(1), t, D::keep},
                          Case{t, t, D::discard}, Case{t.addSecs(-1), t, D::discard}}) {
        EXPECT_EQ(WatchWorkspaceIntake::decide(c.incoming, c.held), c.decision);
    }
}
