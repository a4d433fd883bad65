#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// Questions about the process's launch arguments (the program's path first). Flags match exactly;
// "--flag=value" is not the flag "--flag".
struct LaunchArguments {
    QStringList arguments;

    static LaunchArguments current();
    // The arguments a program's main() was given (after its application object took out its own), each
    // read as UTF-8 as given: QCoreApplication::arguments() drops a leading U+FEFF.
    static LaunchArguments of(int argc, char** argv);

    bool contains(const QString& flag) const;
    // The `count` arguments after the first occurrence of the flag, whatever they look like; none when
    // the flag is missing or fewer follow it. A count below 1 gives none.
    std::optional<QStringList> valuesAfter(const QString& flag, int count) const;
    std::optional<QString> valueAfter(const QString& flag) const;
    // The value read as an enumeration through its raw-text reader; none when it is no raw value.
    template <class Enum, class FromRaw>
    std::optional<Enum> valueAfter(const QString& flag, FromRaw fromRaw) const {
        const std::optional<QString> text = valueAfter(flag);
        if (!text)
            return std::nullopt;
        return fromRaw(*text);
    }

    bool operator==(const LaunchArguments&) const = default;
};

} // namespace vorlenk
