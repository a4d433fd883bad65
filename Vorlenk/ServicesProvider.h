#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace vorlenk {

// Adds text selected in another program as a new task: the quick-entry panel opens with the text's
// first non-blank line as its title and the lines after it as notes; nothing is saved until the user
// commits the panel. Text that is blank after trimming is refused with a message for the user. Linux
// desktops have no shared menu that offers a program the selection, so nothing calls this yet; it is
// the one path such an entry would take. Main thread only.
class ServicesProvider {
public:
    // Opens the panel with a line and its notes; empty while the application is not ready.
    using ShowQuickEntry = std::function<void(const QString& line, const std::optional<QString>& notes)>;

    explicit ServicesProvider(ShowQuickEntry show) : show_(std::move(show)) {}

    // The message for the user when the text cannot be added; none when the panel opened or the
    // application was not ready (logged, category "vorlenk.services").
    std::optional<QString> addText(const std::optional<QString>& selection) const;

private:
    ShowQuickEntry show_;
};

} // namespace vorlenk
