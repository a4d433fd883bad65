#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace vorlenk {

// What another program shares (some text, an address, the page's title) as the title and notes of
// one task: the text's first line names it, the rest of the text and the address become its notes,
// and without text the page title, or else the address's host, names it.
struct SharedCapture {
    QString title;
    QString notes;

    static SharedCapture make(const std::optional<QString>& text, const std::optional<QUrl>& url,
                              const std::optional<QString>& pageTitle);

    bool operator==(const SharedCapture&) const = default;
};

} // namespace vorlenk
