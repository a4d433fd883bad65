#pragma once

#include <QList>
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
        types().clear();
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
    // The lines above debug level: what the programs write by default, as their "vorlenk.*" debug lines
    // are off.
    QStringList aboveDebug() const {
        std::lock_guard lock(mutex());
        QStringList shown;
        for (qsizetype index = 0; index < lines().size(); ++index)
            if (types()[index] != QtDebugMsg)
                shown.append(lines()[index]);
        return shown;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        std::lock_guard lock(mutex());
        types().append(type);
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
    static QList<QtMsgType>& types() {
        static QList<QtMsgType> instance;
        return instance;
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace vorlenk::test
