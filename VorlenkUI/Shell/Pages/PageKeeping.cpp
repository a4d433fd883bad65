/*
 * Works out the page-keeping switches from environment variables and user defaults. read() depends
 * only on its arguments, while current() feeds it the real process environment once and keeps the
 * result.
 */
#include "VorlenkUI/Shell/Pages/PageKeeping.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

namespace vorlenk {

PageKeeping PageKeeping::read(const QHash<QString, QString>& environment, const UserDefaults& defaults) {
    PageKeeping keeping;
    // Any value but "0", even "false", leaves the choice to the preference, and an unset
    // preference means true.
    if (environment.value(QStringLiteral("VORLENK_KEEP_PAGES")) == u"0")
        keeping.keepPages = false;
    else
        keeping.keepPages = defaults.boolValue(QStringLiteral("keepPages")).value_or(true);
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    const QString pages = environment.value(QStringLiteral("VORLENK_LIST_PAGES"));
    bool parsed = false;
    const qint64 number = pages.toLongLong(&parsed);
    // The pattern refuses surrounding spaces, which toLongLong() accepts, and parsed refuses
    // numbers too big for qint64; either way 12 stands.
    if (whole.match(pages).hasMatch() && parsed)
        keeping.listPages = number;
    keeping.buildAhead = environment.value(QStringLiteral("VORLENK_BUILD_AHEAD")) == u"1";
    return keeping;
}

PageKeeping& PageKeeping::current() {
    static PageKeeping keeping = [] {
        QHash<QString, QString> environment;
        const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
        for (const QString& key : process.keys())
            environment.insert(key, process.value(key));
        return read(environment, *UserDefaults::standard());
    }();
    return keeping;
}

} // namespace vorlenk
