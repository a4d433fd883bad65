#pragma once

#include "journeys/ScreenReader.h"

#include <QRect>
#include <QString>
#include <QStringList>

namespace vorlenk::journey {

// The enabled entries of the shown menu titled `title` (its titles, in order), and where it stands on
// the screen.
struct ShownMenu {
    QStringList enabled;
    QRect box;
    QString said;
};

ShownMenu shownMenu(const ScreenReader& reader, const QString& title);

// Waits until the shown menu's entry named `entry` reads as highlighted (focused); false when it never
// did.
bool isHighlighted(const ScreenReader& reader, const QString& entry);

// The open menu titled `title`, opened from the keyboard, walked by keys: it starts on its first enabled
// entry and one Down for each further enabled entry lands on the last of them, which holds only when
// every press moves to the next enabled entry, passing over separators and disabled entries at once and
// scrolling where the menu is cut. The menu stands inside `screen` and its entry is what holds the
// keyboard. With no screen (a Wayland desktop tells no program where its windows stand, and leaves the
// keyboard with the window the menu opened from, whose focused control reads as focused too), the
// entry itself reads as highlighted.
void walkToTheLastEntry(const ScreenReader& reader, const QString& title, const QRect& screen);

} // namespace vorlenk::journey
