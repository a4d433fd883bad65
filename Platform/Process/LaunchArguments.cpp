#include "Platform/Process/LaunchArguments.h"

#include "Platform/Text/Utf8Text.h"

#include <QCoreApplication>

namespace vorlenk {

LaunchArguments LaunchArguments::current() {
    return {QCoreApplication::arguments()};
}

LaunchArguments LaunchArguments::of(int argc, char** argv) {
    LaunchArguments launch;
    for (int index = 0; index < argc; ++index)
        launch.arguments << utf8Text(QByteArrayView(argv[index]));
    return launch;
}

bool LaunchArguments::contains(const QString& flag) const {
    return arguments.contains(flag);
}

std::optional<QStringList> LaunchArguments::valuesAfter(const QString& flag, int count) const {
    if (count < 1)
        return std::nullopt;
    const qsizetype at = arguments.indexOf(flag);
    if (at < 0 || at + count >= arguments.size())
        return std::nullopt;
    return arguments.mid(at + 1, count);
}

std::optional<QString> LaunchArguments::valueAfter(const QString& flag) const {
    const std::optional<QStringList> values = valuesAfter(flag, 1);
    if (!values)
        return std::nullopt;
    return values->first();
}

} // namespace vorlenk
