// The messages the watch sends and the phone reads: any bytes under any key either read or are refused
// with JsonError, never anything else; a value that reads writes a message that reads back to the same
// bytes; and the inbox takes every capture and command that reads, dropping the rest without failing.
#include "FuzzInput.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Watch/Protocol/WatchPayload.h"
#include "VorlenkCore/Watch/Relays/WatchRelayInbox.h"

#include <QLoggingCategory>

namespace {

using namespace vorlenk;

// Reads the value under its key; none when refused. A refusal other than JsonError escapes and fails.
template <class Read> auto tryRead(Read read, const WatchMessage& message) -> decltype(read(message)) {
    try {
        return read(message);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// A value read from `message` and written again gives the same message when read and written once more.
template <class Read, class Write>
bool readsBack(Read read, Write write, const WatchMessage& message, const char* property,
               const QString& input) {
    const auto value = tryRead(read, message);
    if (!value)
        return false;
    const WatchMessage written = write(*value);
    const auto again = read(written);
    fuzz::require(again.has_value() && write(*again) == written, property, input);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refusals are logged as warnings; a run of millions would drown the fuzzer's own lines.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false"));
        return true;
    }();
    (void)quiet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString input = QString::fromLatin1(bytes.toHex());
    WatchMessage message;
    for (const QString& key :
         {WatchPayload::snapshotKey, WatchPayload::layoutKey, WatchPayload::captureKey,
          WatchPayload::credentialKey, WatchPayload::commandKey, WatchPayload::detailReplyKey})
        message.emplace(key, bytes);

    const bool capture = readsBack(
        &WatchPayload::captureRequest, [](const CaptureRequest& c) { return WatchPayload::userInfo(c); },
        message, "a capture writes itself again", input);
    const bool command = readsBack(
        &WatchPayload::command, [](const WatchCommand& c) { return WatchPayload::userInfo(c); }, message,
        "a command writes itself again", input);
    readsBack(
        &WatchPayload::credential, [](const WatchCredential& c) { return WatchPayload::userInfo(c); },
        message, "a credential writes itself again", input);
    readsBack([](const WatchMessage& m) { return WatchPayload::detailReply(m); },
              [](const WatchDetailReply& r) { return WatchPayload::detailReply(r); }, message,
              "a detail reply writes itself again", input);
    readsBack(
        &WatchPayload::layout,
        [](const WatchLayout& l) {
            return WatchMessage{
                {WatchPayload::layoutKey, CanonicalJson::write(JsonCodec<WatchLayout>::encode(l))}};
        },
        message, "a layout writes itself again", input);
    readsBack(
        &WatchPayload::snapshot,
        [](const WidgetSnapshot& s) {
            return WatchMessage{{WatchPayload::snapshotKey, s.encoded()}};
        },
        message, "a snapshot writes itself again", input);

    int captures = 0;
    int commands = 0;
    WatchRelayInbox inbox([&](const CaptureRequest&) { ++captures; },
                          [&](const WatchCommand&) {
                              ++commands;
                              return WatchCommandOutcome::skip(WatchCommandOutcome::Skip::unchanged);
                          });
    inbox.receive(message);
    fuzz::require(captures == int(capture) && commands == int(command) && inbox.pendingCount() == 0,
                  "the inbox takes what reads and drops the rest", input);
    return 0;
}
