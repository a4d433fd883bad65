#pragma once

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace vorlenk::test {

// Fails the test under way when a view reports a script error (a TypeError or ReferenceError of a
// binding or handler): Qt only logs them and the view goes on half-drawn, so a window test would pass
// over a view that a person sees broken. Installed once by a suite's main; the lines still reach the
// log as before.
class ViewScriptErrors {
public:
    static void install() { previous() = qInstallMessageHandler(&ViewScriptErrors::handle); }

    static bool isScriptError(const QString& message) {
        return message.contains(QStringLiteral(".qml:")) &&
               (message.contains(QStringLiteral("TypeError: ")) ||
                message.contains(QStringLiteral("ReferenceError: ")));
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (QtMessageHandler before = previous())
            before(type, context, message);
        if (isScriptError(message))
            ADD_FAILURE() << "A view reported a script error: " << message.toStdString();
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

} // namespace vorlenk::test
