#pragma once

#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Model/WatchLayout.h"
#include "VorlenkCore/Watch/Protocol/WatchCredential.h"
#include "VorlenkCore/Watch/Protocol/WatchMessage.h"
#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"

#include <QDateTime>
#include <optional>
#include <utility>

namespace vorlenk {

// The wire format of the watch link: the keys of every message, how each value is written, and the
// builders and readers of the dictionaries. Builders fail only when a value cannot be written as JSON.
// Readers give none for a missing key or a value of another kind, and throw JsonError only when bytes
// are present and do not decode.
struct WatchPayload {
    static inline const QString snapshotKey = QStringLiteral("snapshot");
    static inline const QString layoutKey = QStringLiteral("layout");
    static inline const QString captureKey = QStringLiteral("capture");
    static inline const QString credentialKey = QStringLiteral("credential");
    static inline const QString commandKey = QStringLiteral("command");
    static inline const QString kindKey = QStringLiteral("kind");
    static inline const QString workspaceKind = QStringLiteral("workspace");
    static inline const QString generatedAtKey = QStringLiteral("generatedAt");
    static inline const QString workspaceRequestKey = QStringLiteral("workspaceRequest");
    static inline const QString detailRequestKey = QStringLiteral("detailRequest");
    static inline const QString detailEnvironmentKey = QStringLiteral("environment");
    static inline const QString detailReplyKey = QStringLiteral("detail");
    // The age at which the watch asks for a fresh workspace file.
    static constexpr double workspaceRefreshAge = 3600;

    // The application context: the widget snapshot and the layout.
    static WatchMessage applicationContext(const WidgetSnapshot& snapshot, const WatchLayout& layout);
    // "kind" and the build time as seconds since 2001-01-01 UTC, with its fraction.
    static WatchMessage fileMetadata(const QDateTime& generatedAt);
    static WatchMessage workspaceRequest();
    static WatchMessage userInfo(const CaptureRequest& capture);
    static WatchMessage userInfo(const WatchCredential& credential);
    static WatchMessage userInfo(const WatchCommand& command);
    static WatchMessage detailRequest(const ID<TaskItem>& taskId, const QString& environment);
    // Dates inside as seconds since 2001.
    static WatchMessage detailReply(const WatchDetailReply& reply);
    // The credential's JSON alone, the same bytes the message carries.
    static QByteArray encoded(const WatchCredential& credential);
    static WatchCredential decodedCredential(QByteArrayView json);

    static std::optional<WidgetSnapshot> snapshot(const WatchMessage& message);
    static std::optional<WatchLayout> layout(const WatchMessage& message);
    static std::optional<CaptureRequest> captureRequest(const WatchMessage& message);
    static std::optional<WatchCredential> credential(const WatchMessage& message);
    static std::optional<WatchCommand> command(const WatchMessage& message);
    static std::optional<WatchDetailReply> detailReply(const WatchMessage& message);
    // The task identifier (not checked further) and the environment; none when either is not text.
    static std::optional<std::pair<ID<TaskItem>, QString>> detailRequest(const WatchMessage& message);
    static bool isWorkspaceRequest(const WatchMessage& message);
    static bool isWorkspace(const std::optional<WatchMessage>& metadata);
    static std::optional<QDateTime> workspaceGeneratedAt(const std::optional<WatchMessage>& metadata);
};

} // namespace vorlenk
