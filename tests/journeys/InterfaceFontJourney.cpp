#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// The sidebar's rows (Inbox to Delegated) as the program draws them, started with the desktop in
// `language`.
QImage sidebarRowsIn(const QString& language) {
    AppProcess app;
    // The desktop's language alone, as a Japanese desktop sets it.
    const QString window = app.start({}, {QStringLiteral("LANG=") + language, QStringLiteral("LC_ALL")});
    EXPECT_FALSE(window.isEmpty());
    if (window.isEmpty())
        return {};
    EXPECT_TRUE(app.waitAtRest());
    const QRect frame = Desktop::geometry(window);
    Desktop::picture(QStringLiteral("interface-font-") + language.section(u'.', 0, 0));
    const QImage rows = QGuiApplication::primaryScreen()
                            ->grabWindow(0, frame.x(), frame.y() + 80, 230, 190)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
    return rows;
}

// The program's English texts are drawn in the interface face on a desktop in Japanese, whose font
// configuration puts its Japanese face first for the interface family: the sidebar's rows look as they do
// in English, not in the Japanese face's own Latin letters.
TEST(InterfaceFontJourney, EnglishTextsKeepTheInterfaceFaceOnADesktopInJapanese) {
    const QImage english = sidebarRowsIn(QStringLiteral("en_US.UTF-8"));
    const QImage japanese = sidebarRowsIn(QStringLiteral("ja_JP.UTF-8"));
    ASSERT_FALSE(english.isNull());
    ASSERT_EQ(english.size(), japanese.size());
    qint64 same = 0;
    for (int y = 0; y < english.height(); ++y)
        for (int x = 0; x < english.width(); ++x)
            same += english.pixel(x, y) == japanese.pixel(x, y);
    EXPECT_GE(double(same) / (qint64(english.width()) * english.height()), 0.995);
}

} // namespace
} // namespace vorlenk::journey
