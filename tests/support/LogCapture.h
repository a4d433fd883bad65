#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <mutex>

namespace vorlenk::test {

// Collects every log line written while it exists, "vorlenk.*" debug lines included, from any thread.
class LogCapture {
public:
    LogCapture() {
        std::lock_guard lock(mutex());
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=true"));
        previous_ = qInstallMessageHandler(&LogCapture::record);
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }

    QStringList captured() const {
        std::lock_guard lock(mutex());
        return lines();
    }
    // Lines that contain the text anywhere.
    QStringList containing(const QString& text) const { return captured().filter(text); }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
        std::lock_guard lock(mutex());
        lines().append(QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") +
                       message);
    }
    static std::mutex& mutex() {
        static std::mutex instance;
        return instance;
    }
    static QStringList& lines() {
        static QStringList instance;
        return instance;
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace vorlenk::test
