/*
 * Turns the screen reader's lines about an open menu into a box and a list of enabled entries,
 * then steps down that list by keyboard and checks where the focus lands. The caller opens the
 * menu first; walkToTheLastEntry only reads it and sends Down. An empty `screen` skips the bounds
 * check and polls states through isHighlighted instead of asking the reader for its focused item.
 */
#include "journeys/MenuWalk.h"

#include "journeys/Desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk::journey {

ShownMenu shownMenu(const ScreenReader& reader, const QString& title) {
    const QStringList said = reader.menu(title);
    ShownMenu menu;
    menu.said = said.join(u'\n');
    if (said.isEmpty())
        return menu;
    // The first line is the box: "10 32 200 340" becomes x 10, y 32, width 200, height 340.
    const QStringList box = said.first().split(QLatin1Char(' '));
    if (box.size() == 4)
        menu.box = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    for (const QString& line : said.mid(1)) {
        // An entry's name carries its shortcut after a tab, as the menu draws it.
        const QStringList entry = line.split(QLatin1Char('\t'));
        // Drops the role in front and the state behind: "menu item\tNew Task\tCtrl+N\tenabled"
        // gives "New Task\tCtrl+N".
        const QString name = entry.mid(1, entry.size() - 2).join(u'\t');
        if (entry.size() >= 3 && entry.first() != QStringLiteral("separator") && !name.isEmpty() &&
            entry.last() == QStringLiteral("enabled"))
            menu.enabled << name;
    }
    return menu;
}

bool isHighlighted(const ScreenReader& reader, const QString& entry) {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (reader.states(QStringLiteral("menu item"), entry).contains(QStringLiteral("focused")))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void walkToTheLastEntry(const ScreenReader& reader, const QString& title, const QRect& screen) {
    const ShownMenu menu = shownMenu(reader, title);
    // Ends only this function, so callers must check for a fatal failure themselves; it also keeps
    // first() and last() below off an empty list.
    ASSERT_FALSE(menu.enabled.isEmpty())
        << "the menu " << title.toStdString() << " did not show: " << menu.said.toStdString();
    if (!screen.isEmpty()) {
        EXPECT_TRUE(screen.contains(menu.box))
            << title.toStdString() << " stands at " << menu.box.x() << "," << menu.box.y() << " "
            << menu.box.width() << "x" << menu.box.height();
    }
    if (screen.isEmpty()) {
        EXPECT_TRUE(isHighlighted(reader, menu.enabled.first())) << title.toStdString();
    } else {
        const QString first = QStringLiteral("menu item\t") + menu.enabled.first();
        EXPECT_EQ(reader.focused(first), first) << title.toStdString();
    }
    // The first entry already has the highlight, so five enabled entries take four Downs;
    // separators and disabled entries get no key of their own.
    if (menu.enabled.size() > 1)
        Desktop::key(QStringList(menu.enabled.size() - 1, QStringLiteral("Down")));
    if (screen.isEmpty()) {
        EXPECT_TRUE(isHighlighted(reader, menu.enabled.last()))
            << title.toStdString() << ": " << menu.said.toStdString();
    } else {
        const QString last = QStringLiteral("menu item\t") + menu.enabled.last();
        EXPECT_EQ(reader.focused(last), last) << title.toStdString() << ": " << menu.said.toStdString();
    }
}

} // namespace vorlenk::journey
