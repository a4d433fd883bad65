#include "VorlenkUI/Shell/MainWindowView.h"

#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Shell/MainWindow.h"
#include "VorlenkUI/Shell/MainWindowViews.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The modules imported ahead of the window's view: each one imports, and the window's view imports none
// that is not among them, which would stop its reading at that import until the window is made.
TEST(MainWindowViewTest, ImportsEveryModuleOfTheWindowsViewAhead) {
    QQmlEngine engine;
    ViewModules::prepare(engine);
    for (const QString& module : MainWindowView::modules()) {
        QQmlComponent imports(&engine);
        imports.setData(("import QtQml\nimport " + module + "\nQtObject {}\n").toUtf8(),
                        QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Shell/ModulesAhead.qml")));
        EXPECT_TRUE(imports.isReady()) << module.toStdString() << ": " << imports.errorString().toStdString();
    }

    QFile view(QLatin1Char(':') + MainWindow::source().path());
    ASSERT_TRUE(view.open(QIODevice::ReadOnly)) << MainWindow::source().toString().toStdString();
    const QString text = QString::fromUtf8(view.readAll());
    const QRegularExpression import(QStringLiteral("^import ([A-Za-z.]+)"),
                                    QRegularExpression::MultilineOption);
    int found = 0;
    for (const QRegularExpressionMatch& match : import.globalMatch(text)) {
        ++found;
        EXPECT_TRUE(MainWindowView::modules().contains(match.captured(1))) << match.captured(1).toStdString();
    }
    EXPECT_GT(found, 3);
}

// Every view the window makes by address reads: a view moved or renamed fails here, not in a window that
// asks for it. The window's own view names no address of its own beside the table.
TEST(MainWindowViewTest, ReadsEveryViewTheWindowMakesByAddress) {
    QQmlEngine engine;
    ViewModules::prepare(engine);
    for (const char* address : MainWindowViews::addresses()) {
        QQmlComponent view(&engine, QUrl(QString::fromLatin1(address)));
        EXPECT_TRUE(view.isReady()) << address << ": " << view.errorString().toStdString();
    }

    QFile window(QLatin1Char(':') + MainWindow::source().path());
    ASSERT_TRUE(window.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(window.readAll()).contains(QStringLiteral("qrc:")));
}

} // namespace
} // namespace vorlenk::test
