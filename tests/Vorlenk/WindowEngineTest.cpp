#include "VorlenkUI/Shell/Window/WindowEngine.h"

#include "VorlenkUI/Design/Icons/SystemSymbols.h"
#include "VorlenkUI/Design/ViewAddresses.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The modules imported ahead of the window's view: each one imports, and the window's view imports none
// that is not among them, which would stop its reading at that import until the window is made.
TEST(WindowEngineTest, ImportsEveryModuleOfTheWindowsViewAhead) {
    QQmlEngine engine;
    ViewModules::prepare(engine);
    for (const QString& module : WindowEngine::modules()) {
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
        EXPECT_TRUE(WindowEngine::modules().contains(match.captured(1))) << match.captured(1).toStdString();
    }
    EXPECT_GT(found, 3);
}

// Every view made by its address reads, under a name that is its file's: a view moved or renamed, or
// two addresses traded between names, fails here, not in a window that asks for it.
TEST(WindowEngineTest, ReadsEveryViewMadeByAddressUnderItsFilesName) {
    QQmlEngine engine;
    ViewModules::prepare(engine);
    const QRegularExpression file(QStringLiteral("^qrc:/qt/qml/Vorlenk/[A-Za-z]+/([A-Za-z]+)\\.qml$"));
    QSet<QString> names;
    for (const ViewAddresses::Entry& entry : ViewAddresses::entries()) {
        const QString name = QString::fromLatin1(entry.view.data(), qsizetype(entry.view.size()));
        const QString address = QString::fromLatin1(entry.address.data(), qsizetype(entry.address.size()));
        SCOPED_TRACE(address.toStdString());
        EXPECT_FALSE(names.contains(name)) << "named twice: " << name.toStdString();
        names.insert(name);
        const QRegularExpressionMatch match = file.match(address);
        ASSERT_TRUE(match.hasMatch());
        QString base = match.captured(1);
        base[0] = base[0].toLower();
        EXPECT_EQ(name.toStdString(), base.toStdString());
        EXPECT_EQ(ViewAddresses::address(name).toStdString(), address.toStdString());
        QQmlComponent view(&engine, QUrl(address));
        EXPECT_TRUE(view.isReady()) << view.errorString().toStdString();
    }
    EXPECT_TRUE(ViewAddresses::address(QStringLiteral("noSuchView")).isEmpty());
}

// The views name no address themselves: each reads the table, by a name it holds, and every name in
// the table is read by some view.
TEST(WindowEngineTest, ViewsMakeViewsByTheirNamesInTheTable) {
    const QRegularExpression read(QStringLiteral("ViewAddresses\\.address\\(\"([^\"]*)\"\\)"));
    QSet<QString> readNames;
    int views = 0;
    QDirIterator files(QStringLiteral(":/qt/qml/Vorlenk"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile view(files.next());
        ASSERT_TRUE(view.open(QIODevice::ReadOnly)) << view.fileName().toStdString();
        ++views;
        const QString text = QString::fromUtf8(view.readAll());
        EXPECT_FALSE(text.contains(QStringLiteral("qrc:/qt/qml"))) << view.fileName().toStdString();
        for (const QRegularExpressionMatch& match : read.globalMatch(text)) {
            EXPECT_FALSE(ViewAddresses::address(match.captured(1)).isEmpty())
                << view.fileName().toStdString() << " reads " << match.captured(1).toStdString();
            readNames.insert(match.captured(1));
        }
    }
    EXPECT_GT(views, 100);
    for (const ViewAddresses::Entry& entry : ViewAddresses::entries())
        EXPECT_TRUE(readNames.contains(QString::fromLatin1(entry.view.data(), qsizetype(entry.view.size()))))
            << "no view reads " << entry.view;
}

// Every system symbol a view names has its picture in the resources: a symbol missing from the table
// draws as nothing, which a person sees as an empty button.
TEST(WindowEngineTest, EverySymbolAViewNamesHasAPicture) {
    const QRegularExpression named(
        QStringLiteral(R"re((?<![.\w])(?:name|symbol):\s*"([a-z0-9.]+)"|"symbol:([a-z0-9.]+)")re"));
    int symbols = 0;
    QDirIterator files(QStringLiteral(":/qt/qml/Vorlenk"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile view(files.next());
        ASSERT_TRUE(view.open(QIODevice::ReadOnly)) << view.fileName().toStdString();
        for (const QRegularExpressionMatch& match : named.globalMatch(QString::fromUtf8(view.readAll()))) {
            const QString symbol = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            ++symbols;
            EXPECT_TRUE(SystemSymbols::resourcePath(symbol))
                << view.fileName().toStdString() << " names " << symbol.toStdString();
        }
    }
    EXPECT_GT(symbols, 50);
}

} // namespace
} // namespace vorlenk::test
