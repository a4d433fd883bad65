#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// The icons the application draws itself rather than taking from the system symbols.
enum class LucideIcon {
    telescope,
    package,
    packageOpen,
    star,
    timer,
    user,
    layoutList,
    tag,
    calendarClock,
    coffee,
    folderKanban,
    bookOpen,
    brushCleaning
};

// A page or item icon: a system symbol by name, or a drawn icon. A system "star" is not the drawn star.
struct Glyph {
    struct System {
        QString name;
        bool operator==(const System&) const = default;
    };

    std::variant<System, LucideIcon> value;

    static Glyph system(QString name) { return {System{std::move(name)}}; }
    static Glyph lucide(LucideIcon icon) { return {icon}; }

    // The text form the views pass to their painted items: "symbol:<name>" or "drawn:<number>"; empty
    // for a system symbol without a name. `named` reads it back, and nothing for any other text.
    QString name() const;
    static std::optional<Glyph> named(const QString& name);

    bool operator==(const Glyph&) const = default;
};

size_t qHash(const Glyph& glyph, size_t seed = 0);

} // namespace vorlenk
