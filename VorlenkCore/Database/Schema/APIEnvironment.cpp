/*
 * Decides which server environment the process uses. The process-level function gathers arguments,
 * environment variables and build information and passes them to resolveAPIEnvironment, which
 * works only on what it is given and tries them in that order. Each source is matched through one
 * text table, which also turns an environment back into its text.
 */
#include "VorlenkCore/Database/Schema/APIEnvironment.h"

#include "Platform/Util/RawTable.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace vorlenk {

namespace {

constexpr RawTable<APIEnvironment, 3> aPIEnvironmentTexts{{
    {APIEnvironment::prod, u"prod"},
    {APIEnvironment::qa, u"qa"},
    {APIEnvironment::dev, u"dev"},
}};

} // namespace

QString toRaw(APIEnvironment environment) {
    return rawOf(aPIEnvironmentTexts, environment);
}

std::optional<APIEnvironment> apiEnvironmentFromRaw(QStringView raw) {
    return fromRawOf(aPIEnvironmentTexts, raw);
}

namespace {

// Returns nothing when no option names a known environment, so the caller can go on to the next
// source. An unknown value does not end the scan: in "--env=x --env=qa" the second one wins.
std::optional<APIEnvironment> fromArguments(const QStringList& arguments) {
    static const QString separate = QStringLiteral("--env");
    static const QString joined = QStringLiteral("--env=");
    qsizetype index = 0;
    while (index < arguments.size()) {
        const QString& argument = arguments[index];
        // A final "--env" without a value fails the size test and is passed over like any other
        // argument.
        if (argument == separate && index + 1 < arguments.size()) {
            if (const auto match = apiEnvironmentFromRaw(arguments[index + 1]))
                return match;
            // The unmatched value belongs to "--env" and is never read as an option itself.
            index += 2;
            continue;
        }
        if (argument.startsWith(joined)) {
            if (const auto match = apiEnvironmentFromRaw(QStringView(argument).mid(joined.size())))
                return match;
        }
        ++index;
    }
    return std::nullopt;
}

} // namespace

APIEnvironment resolveAPIEnvironment(const QStringList& arguments, const QHash<QString, QString>& environment,
                                     const QVariantMap& info) {
    if (const auto match = fromArguments(arguments))
        return *match;
    // A variable that is set but names no environment is ignored, and the build information
    // decides.
    if (const auto variable = environment.constFind(QString::fromLatin1(apiEnvironmentVariable));
        variable != environment.constEnd()) {
        if (const auto match = apiEnvironmentFromRaw(*variable))
            return *match;
    }
    // A bundle value that names no environment means production; it does not fall through.
    const QVariant value = info.value(QString::fromLatin1(apiEnvironmentInfoKey));
    if (value.typeId() == QMetaType::QString)
        return apiEnvironmentFromRaw(value.toString()).value_or(APIEnvironment::prod);
    return APIEnvironment::prod;
}

QVariantMap builtInAPIEnvironmentInfo() {
#ifdef VORLENK_API_ENVIRONMENT
    return {{QString::fromLatin1(apiEnvironmentInfoKey), QStringLiteral(VORLENK_API_ENVIRONMENT)}};
#else
    return {};
#endif
}

APIEnvironment resolveAPIEnvironmentFromProcess(const QVariantMap& info) {
    QHash<QString, QString> environment;
    const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    // Copied into a plain hash so that the resolver can be called with made-up values instead of
    // the real process environment.
    for (const QString& key : process.keys())
        environment.insert(key, process.value(key));
    // Before the application object exists there are no parsed arguments to ask for.
    const QStringList arguments =
        QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList{};
    return resolveAPIEnvironment(arguments, environment, info);
}

} // namespace vorlenk
