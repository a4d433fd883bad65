#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Tag;

// Copied tasks travel as plain titles, one per line, with a last marker line "<!-- vorlenk:NONCE -->".
// Other programs see readable titles; this program finds, by the nonce, the copy it kept with
// everything the titles leave out.
struct TaskClipboard {
    static inline const QString noncePrefix = QStringLiteral("<!-- vorlenk:");
    static inline const QString nonceSuffix = QStringLiteral(" -->");

    struct Item {
        ID<TaskItem> sourceId;
        QString title;
        // Absent for empty notes.
        std::optional<QString> notes;
        std::vector<ID<Tag>> tagIds;
        bool isFlagged = false;
        std::optional<DayDate> startDate;
        std::optional<DayDate> dueDate;

        static Item of(const TaskItem& task);
        bool operator==(const Item&) const = default;
    };

    struct Copy {
        enum class Mode { copy, cut };

        QString nonce;
        Mode mode = Mode::copy;
        std::vector<Item> items;

        bool operator==(const Copy&) const = default;
    };

    static QString text(const std::vector<Item>& items, const QString& nonce);
    // The nonce of the text's last line, which may be indented; none when that line is no marker.
    static std::optional<QString> nonce(const QString& text);
    // The text without its marker line; unchanged when it has none.
    static QString strippingNonce(const QString& text);
    // Eight base-36 characters from the identifiers in order and the copier's salt.
    static QString nonce(const std::vector<ID<TaskItem>>& ids, quint64 salt);
};

size_t qHash(const TaskClipboard::Item& item, size_t seed = 0);
size_t qHash(const TaskClipboard::Copy& copy, size_t seed = 0);

} // namespace vorlenk
