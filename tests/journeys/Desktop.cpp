/*
 * Drives and watches an X display by starting one short-lived command-line tool per request:
 * xdotool for input, window searches and window handling, xwininfo and xprop for what X and the
 * window manager report. No state is kept between calls; a window travels from method to method as
 * the id text xdotool printed, and a held button or key lives in the X server. Looks at the screen
 * go through Qt's primary screen instead, so those methods need a live QGuiApplication. The
 * waiting methods poll until a deadline and report a timeout by an empty or false result, while a
 * tool that overruns its own limit also fails the running test.
 */
#include "journeys/Desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk::journey {

namespace {

// What one of the desktop's tools printed, trimmed; empty, with a failure, when it did not finish in time.
QString toolOutput(const QString& tool, const QStringList& arguments, int timeoutMs = 30000) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << tool.toStdString() << ' ' << arguments.join(u' ').toStdString() << " did not finish";
        return {};
    }
    // Only standard output is returned; the exit code and the error output are not looked at, so a
    // tool that finishes with an error often looks like one that found nothing.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Writes `error` only when it returns false; failing the test is left to the caller.
bool Desktop::available(QString& error) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        error = QStringLiteral("xdotool is not installed (scripts/setup.sh installs it)");
        return false;
    }
    return true;
}

QString Desktop::run(const QStringList& arguments, int timeoutMs) {
    return toolOutput(QStringLiteral("xdotool"), arguments, timeoutMs);
}

void Desktop::key(const QStringList& combinations) {
    run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + combinations);
}

// One xdotool call runs the whole chain, so the hold is not stretched by starting a second process
// for the release. Its sleep takes seconds: 120 ms becomes "0.120".
void Desktop::press(const QString& combination, int holdMs) {
    run({QStringLiteral("keydown"), combination, QStringLiteral("sleep"),
         QString::number(holdMs / 1000.0, 'f', 3), QStringLiteral("keyup"), combination});
}

// The call lasts as long as the typing and must fit in run's 30 seconds: at 40 ms a key, the
// delays alone reach that with 750 characters.
void Desktop::type(const QString& text, int delayMs) {
    run({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text});
}

void Desktop::click(QPoint at, int button) {
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
         QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"), QString::number(button)});
}

void Desktop::point(QPoint at) {
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

// The button stays down over several xdotool calls, from the first run to the last, with looks at
// the screen between them. The whole screen is watched because both the dragged row and the drop
// mark may be drawn away from the pointer. A wait that times out does not stop the drag, so the
// button is released in the end.
void Desktop::drag(QPoint from, QPoint to) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto move = [](QPoint at) {
        return QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
    };
    // A first step sideways, past the row's threshold but across a list that scrolls up and down: the
    // row takes the drag, whatever moves come after it and however late the program reads them. The drag
    // goes on once the program has drawn it.
    run(move(from) +
        QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                    QStringLiteral("0.1")} +
        move(from + QPoint(from.x() < to.x() ? 12 : -12, 0)));
    waitAtRest(screen);
    QStringList steps;
    for (int step = 1; step <= 12; ++step) {
        // Multiplying before dividing makes the twelfth step land exactly on `to`. From (100, 200)
        // to (340, 80) the first step is (120, 190) and the last (340, 80).
        steps << move(from + (to - from) * step / 12);
        steps << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    run(steps);
    // Let go once the program shows where the drop lands, after one more move over it for the place under
    // the pointer to be read again.
    waitAtRest(screen);
    run(move(to + QPoint(1, 0)) + move(to));
    waitAtRest(screen);
    run({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The deadline is checked between rounds, so a timeout of 0 returns empty without a search. The
// title matches as a case-sensitive part of the window's name, and an empty one accepts the first
// window that is not icon-sized.
QString Desktop::windowOf(const QString& className, const QString& title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList found = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--classname"), className})
                                      .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& window : found) {
            // A window that went away after the search has no geometry to report; its empty
            // rectangle counts as icon-sized and is passed over too.
            if (isTrayIcon(geometry(window)))
                continue;
            if (title.isEmpty() || run({QStringLiteral("getwindowname"), window}).contains(title))
                return window;
        }
        QThread::msleep(100);
    }
    return {};
}

QStringList Desktop::windowsOf(const QString& className) {
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                className})
        .split(u'\n', Qt::SkipEmptyParts);
}

bool Desktop::isTrayIcon(const QRect& rect) {
    // A tray gives its items icon-sized windows; no window of a program is that small.
    return rect.width() <= 64 && rect.height() <= 64;
}

QString Desktop::trayIconOf(const QString& className, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList found = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--classname"), className})
                                      .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& window : found)
            if (isTrayIcon(geometry(window)))
                return window;
        QThread::msleep(100);
    }
    return {};
}

// Ids are compared as text, so `window` must be in the form xdotool's search prints.
bool Desktop::waitHidden(const QString& window, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList visible =
            run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral(".*")})
                .split(u'\n', Qt::SkipEmptyParts);
        if (!visible.contains(window))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void Desktop::minimize(const QString& window) {
    run({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
}

void Desktop::resize(const QString& window, QSize size) {
    run({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QString::number(size.width()),
         QString::number(size.height())});
}

void Desktop::activate(const QString& window) {
    run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

QRect Desktop::geometry(const QString& window) {
    const QStringList lines =
        run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n');
    // The move calls keep the size and the width and height calls keep the top left corner, so the
    // lines may come in any order. The rectangle stays empty when the tool printed none of them.
    QRect rect;
    for (const QString& line : lines) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(QStringLiteral("X=")))
            rect.moveLeft(value.toInt());
        else if (line.startsWith(QStringLiteral("Y=")))
            rect.moveTop(value.toInt());
        else if (line.startsWith(QStringLiteral("WIDTH=")))
            rect.setWidth(value.toInt());
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            rect.setHeight(value.toInt());
    }
    return rect;
}

QRect Desktop::frame(const QString& window) {
    // The window's own area where X has it on the root window, then the decoration's widths round it.
    QRect client;
    for (const QString& line :
         toolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).split(u'\n')) {
        const QString value = line.section(u':', 1).trimmed();
        if (line.contains(QStringLiteral("Absolute upper-left X")))
            client.moveLeft(value.toInt());
        else if (line.contains(QStringLiteral("Absolute upper-left Y")))
            client.moveTop(value.toInt());
        else if (line.trimmed().startsWith(QStringLiteral("Width:")))
            client.setWidth(value.toInt());
        else if (line.trimmed().startsWith(QStringLiteral("Height:")))
            client.setHeight(value.toInt());
    }
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; none without a window manager.
    const QStringList extents =
        property(window, QStringLiteral("_NET_FRAME_EXTENTS")).section(u'=', 1).split(u',');
    // A window without the property gives a line with no "=", which leaves a single empty part
    // here instead of four numbers.
    if (extents.size() != 4)
        return client;
    // The property lists left, right, top, bottom, but adjusted() takes left, top, right, bottom,
    // hence the order 0, 2, 1, 3. A client of 800x600 at (100, 124) with extents 1, 1, 24, 4 has a
    // frame of 802x628 at (99, 100).
    return client.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(),
                           extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
}

void Desktop::move(const QString& window, QPoint to) {
    run({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QString::number(to.x()),
         QString::number(to.y())});
}

QRect Desktop::screen() {
    const QStringList size = run({QStringLiteral("getdisplaygeometry")}).trimmed().split(u' ');
    return size.size() == 2 ? QRect(0, 0, size[0].toInt(), size[1].toInt()) : QRect();
}

QString Desktop::property(const QString& window, const QString& name) {
    return toolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name});
}

bool Desktop::isViewable(const QString& window) {
    return toolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .contains(QStringLiteral("Map State: IsViewable"));
}

void Desktop::focus(const QString& window) {
    const QRect rect = geometry(window);
    run({QStringLiteral("mousemove"), QString::number(rect.center().x()), QString::number(rect.top() + 8)});
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

// Looks at each thread, since a worker may be busy while the main thread sleeps. Threads that end
// before their file is opened are skipped, and a process that is gone lists none, which counts as
// asleep.
bool Desktop::isAsleep(qint64 program) {
    const QDir threads(QStringLiteral("/proc/%1/task").arg(program));
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(threads.filePath(thread + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The state follows the command's name, which is in parentheses and may hold any character.
        const QByteArray line = stat.readAll();
        // The last parenthesis ends the name even if the name holds some itself: in "12 (a) b) S
        // 1" the state is the S two characters after it.
        const qsizetype close = line.lastIndexOf(')');
        const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
        if (state == 'R' || state == 'D')
            return false;
    }
    return true;
}

// An int as second argument selects this overload and is taken as the timeout; a process id must
// be passed as qint64 to reach the other one. The 0 turns the sleep check off.
bool Desktop::waitAtRest(const QRect& area, int timeoutMs) {
    return waitAtRest(area, 0, timeoutMs);
}

bool Desktop::waitAtRest(const QRect& area, qint64 program, int timeoutMs) {
    const auto look = [&] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage();
    };
    // Compares every fourth pixel both ways with the top left one, so a very thin mark can be
    // missed. The image must not be null, which the loop tests first.
    const auto blank = [](const QImage& image) {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    };
    const QDeadlineTimer deadline(timeoutMs);
    QImage last;
    int same = 0;
    while (!deadline.hasExpired()) {
        const QImage now = look();
        if (now.isNull() || blank(now) || (program > 0 && !isAsleep(program))) {
            same = 0;
        } else if (now == last) {
            // Three looks in a row must equal the one before them, so the picture has held for at
            // least 360 ms. Any change, blank look or waking thread starts the count again.
            if (++same == 3)
                return true;
        } else {
            same = 0;
        }
        // Kept even after a rejected look, so the next one is compared with the newest picture.
        last = now;
        QThread::msleep(120);
    }
    return false;
}

// An earlier picture of the same name is overwritten. A failed grab fails the test without ending
// it, and the path is still returned.
QString Desktop::picture(const QString& name) {
    const QString folder = QStringLiteral(VORLENK_SCREENS_DIR "/journeys");
    QDir().mkpath(folder);
    const QString file = folder + u'/' + name + QStringLiteral(".png");
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_FALSE(screen.isNull()) << "the screen could not be grabbed";
    screen.save(file);
    return file;
}

} // namespace vorlenk::journey
