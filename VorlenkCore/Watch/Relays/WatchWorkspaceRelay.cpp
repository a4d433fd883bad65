#include "VorlenkCore/Watch/Relays/WatchWorkspaceRelay.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Watch/Protocol/WatchPayload.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilder.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <stdexcept>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcWatchWorkspace, "vorlenk.watch")

namespace {

const qint64 referenceMsecs = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

struct BuildInput {
    std::shared_ptr<const WorkspaceSnapshot> snapshot;
    QString environment;
    qint64 dueSoonDays = 0;
    Calendar calendar;
    QDateTime now;
};

struct Built {
    WatchWorkspace workspace;
    QString path;
};

// Runs away from the main thread on copies; throws what encoding, writing or listing throws.
std::optional<Built> makeWorkspaceFile(const BuildInput& input, std::optional<WatchWorkspace> previous,
                                       const QString& directory) {
    const WatchWorkspaceBuilder::Options options;
    const SnapshotContext context =
        SnapshotContext::at(input.environment, input.dueSoonDays, input.now, input.calendar);
    WatchWorkspace built = WatchWorkspaceBuilder::make(input.snapshot, context, options);
    if (previous) {
        previous->header.generatedAt = built.header.generatedAt;
        if (*previous == built)
            return std::nullopt;
    }
    const QByteArray bytes = WatchWorkspaceBuilder::encoded(built, input.calendar, options).first;
    if (!QDir().mkpath(directory))
        throw std::runtime_error("the folder " + directory.toStdString() + " cannot be made");
    const QString path = QDir(directory).filePath(WatchWorkspaceRelay::fileName(input.now));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
    QDir folder(directory);
    if (!folder.exists())
        throw std::runtime_error("the folder " + directory.toStdString() + " cannot be listed");
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The extension exactly, letter case included.
        if (QFileInfo(name).suffix() == QLatin1String("vlnw"))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    for (qsizetype i = 2; i < names.size(); ++i)
        folder.remove(names[i]);
    return Built{std::move(built), path};
}

} // namespace

WatchWorkspaceRelay::WatchWorkspaceRelay(WorkspaceStore& store, QString environment, WatchLink& link,
                                         QString directory, std::chrono::milliseconds interval,
                                         Calendar calendar, std::function<QDateTime()> now)
    : store_(store), environment_(std::move(environment)), link_(link), directory_(std::move(directory)),
      calendar_(std::move(calendar)), now_(std::move(now)),
      loop_(store, interval, QStringLiteral("workspace")) {
    loop_.setSend([this, alive = std::weak_ptr<bool>(alive_)]() -> QCoro::Task<> {
        if (alive.lock())
            co_await send(false);
    });
}

WatchWorkspaceRelay::~WatchWorkspaceRelay() = default;

QString WatchWorkspaceRelay::defaultDirectory() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("watch-workspace"));
}

QString WatchWorkspaceRelay::fileName(const QDateTime& now) {
    return QStringLiteral("workspace-%1.vlnw").arg(now.toMSecsSinceEpoch() - referenceMsecs);
}

void WatchWorkspaceRelay::start() {
    loop_.start();
}

QCoro::Task<> WatchWorkspaceRelay::send(bool force) {
    if (!loop_.canDeliver(link_.canSendToWatch()))
        co_return;
    if (sending_) {
        sendAgain_ = force || sendAgain_.value_or(false);
        co_return;
    }
    const std::weak_ptr<bool> alive = alive_;
    sending_ = true;
    co_await performSend(force);
    while (alive.lock() && sendAgain_) {
        const bool again = *sendAgain_;
        sendAgain_.reset();
        co_await performSend(again);
    }
    if (alive.lock())
        sending_ = false;
}

void WatchWorkspaceRelay::sendNow() {
    [](WatchWorkspaceRelay* relay) -> QCoro::Task<> { co_await relay->send(true); }(this);
}

void WatchWorkspaceRelay::resend() {
    lastSent_.reset();
    loop_.forgetUndeliverable();
    loop_.schedule();
}

QCoro::Task<> WatchWorkspaceRelay::settle() {
    co_await loop_.settled();
}

WatchDetailReply WatchWorkspaceRelay::answerDetailRequest(const ID<TaskItem>& taskId,
                                                          const QString& environment) const {
    return WatchDetailReply::answer(taskId, environment, environment_, store_.snapshot());
}

QCoro::Task<> WatchWorkspaceRelay::performSend(bool force) {
    const BuildInput input{store_.sharedSnapshot(), environment_, store_.dueSoonDays(), calendar_, now_()};
    std::optional<WatchWorkspace> previous = force ? std::nullopt : lastSent_;
    if (!background_)
        background_ = SerialExecutor::onOwnThread(QStringLiteral("vorlenk.watch.workspace"));
    // The executor stays while the build runs, even should the relay go meanwhile.
    const std::shared_ptr<SerialExecutor> background = background_;
    const std::weak_ptr<bool> alive = alive_;
    // A named step, not a temporary inside the await: some compilers destroy such temporaries twice.
    auto step = [input, previous = std::move(previous), directory = directory_]() mutable {
        return makeWorkspaceFile(input, std::move(previous), directory);
    };
    std::optional<Built> built;
    try {
        built = co_await background->run(std::move(step));
    } catch (const std::exception& error) {
        qCCritical(lcWatchWorkspace, "Watch workspace send failed: %s", error.what());
        co_return;
    }
    if (!alive.lock() || !built)
        co_return;
    link_.willSendFile();
    link_.sendFile(built->path, WatchPayload::fileMetadata(built->workspace.header.generatedAt));
    lastSent_ = std::move(built->workspace);
}

} // namespace vorlenk
