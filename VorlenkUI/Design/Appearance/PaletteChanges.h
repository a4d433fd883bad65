#pragma once

#include <QObject>
#include <functional>

namespace vorlenk {

// The application palette's changes, heard by the objects whose inks follow it (light and dark, the
// desktop's colours). Main thread only.
struct PaletteChanges {
    // Calls `changed` after each change of the application palette, for as long as `owner` lives.
    static void follow(QObject* owner, std::function<void()> changed);
};

} // namespace vorlenk
