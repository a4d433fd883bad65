#include "VorlenkUI/Account/SyncStatusPresentation.h"

#include "Platform/Text/RelativeTimeText.h"
#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>

namespace vorlenk {

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

using Tint = SyncStatusPresentation::Tint;

SyncStatusPresentation own(const SyncStatus& status) {
    return std::visit(
        Overloaded{
            [](const SyncStatus::Synced&) {
                return SyncStatusPresentation{QStringLiteral("checkmark.circle.fill"),
                                              uiText("sync.status.synced", "Synced"), Tint::green, false};
            },
            [](const SyncStatus::Error&) {
                return SyncStatusPresentation{QStringLiteral("exclamationmark.triangle.fill"),
                                              uiText("sync.status.error", "Sync error"), Tint::orange, false};
            },
            [](const SyncStatus::ClientOutdated&) {
                return SyncStatusPresentation{QStringLiteral("arrow.down.app.fill"),
                                              uiText("sync.status.clientOutdated", "Update required"),
                                              Tint::orange, false};
            },
            [](const SyncStatus::Idle&) {
                return SyncStatusPresentation{QStringLiteral("circle.dotted"),
                                              uiText("sync.status.idle", "Not synced yet"), Tint::secondary,
                                              false};
            },
            [](const SyncStatus::Syncing&) {
                return SyncStatusPresentation{QStringLiteral("arrow.triangle.2.circlepath"),
                                              uiText("sync.status.syncing", "Syncing\u2026"), Tint::accent,
                                              true};
            },
            [](const SyncStatus::Offline&) {
                return SyncStatusPresentation{QStringLiteral("wifi.slash"),
                                              uiText("sync.status.offline", "Offline"), Tint::secondary,
                                              false};
            },
            [](const SyncStatus::AccountNeedsSignIn&) {
                return SyncStatusPresentation{QStringLiteral("person.crop.circle.badge.exclamationmark"),
                                              uiText("sync.status.needsSignIn", "Sign in to sync"),
                                              Tint::orange, false};
            },
        },
        status.value);
}

} // namespace

namespace {

constexpr RawTable<SyncStatusPresentation::Tint, 4> tintNames{{
    {SyncStatusPresentation::Tint::green, u"green"},
    {SyncStatusPresentation::Tint::orange, u"orange"},
    {SyncStatusPresentation::Tint::accent, u"accent"},
    {SyncStatusPresentation::Tint::secondary, u"secondary"},
}};

} // namespace

QString SyncStatusPresentation::tintName(Tint tint) {
    return rawOf(tintNames, tint);
}

SyncStatusPresentation SyncStatusPresentation::of(const SyncStatus& status, qint64 failedRows,
                                                  qint64 unsentRows) {
    const bool synced = std::holds_alternative<SyncStatus::Synced>(status.value);
    const bool calm = synced || std::holds_alternative<SyncStatus::Idle>(status.value);
    if (synced && failedRows <= 0 && unsentRows > 0) {
        const QString text = unsentRows == 1
                                 ? uiText("sync.status.waitingOne", "1 change waiting to send")
                                 : uiText("sync.status.waiting", "%lld changes waiting to send")
                                       .replace(QStringLiteral("%lld"), QString::number(unsentRows));
        return {QStringLiteral("arrow.up.circle.fill"), text, Tint::secondary, false};
    }
    if (failedRows <= 0 || !calm)
        return own(status);
    const QString text = failedRows == 1 ? uiText("sync.status.failedOne", "1 change not synced")
                                         : uiText("sync.status.failed", "%lld changes not synced")
                                               .replace(QStringLiteral("%lld"), QString::number(failedRows));
    return {QStringLiteral("exclamationmark.arrow.triangle.2.circlepath"), text, Tint::orange, false};
}

QString syncStatusText(const SyncStatus& status) {
    return SyncStatusPresentation::of(status, 0).text;
}

QString lastSyncedPhrase(const QDateTime& at, const QDateTime& now) {
    if (at.secsTo(now) < 60)
        return uiText("sync.justNow", "just now");
    return RelativeTimeText::named(at, now, QLocale());
}

std::optional<QString> syncStatusDetail(const SyncStatus& status, const QDateTime& now) {
    if (const auto* synced = std::get_if<SyncStatus::Synced>(&status.value))
        return uiText("sync.lastSynced", "Last synced %@")
            .replace(QStringLiteral("%@"), lastSyncedPhrase(synced->at, now));
    if (const auto* error = std::get_if<SyncStatus::Error>(&status.value))
        return error->message;
    if (std::holds_alternative<SyncStatus::ClientOutdated>(status.value))
        return uiText(
            "sync.clientOutdated.detail",
            "This version of Vorlenk is no longer supported. Update it to keep syncing. Your changes "
            "stay on this device until then.");
    if (std::holds_alternative<SyncStatus::AccountNeedsSignIn>(status.value))
        return uiText("sync.needsSignIn.detail", "Your session has expired.");
    return std::nullopt;
}

QString deletedElsewhereNotice(qint64 count) {
    if (count <= 0)
        return {};
    if (count == 1)
        return uiText("sync.deletedElsewhere.one",
                      "An item was deleted on another computer and removed here");
    return uiCounted("sync.deletedElsewhere", "%lld items were deleted on another computer and removed here",
                     count);
}

} // namespace vorlenk
