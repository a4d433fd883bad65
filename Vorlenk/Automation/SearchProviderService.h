#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace vorlenk {

// The desktop shell's search over the open tasks ("org.gnome.Shell.SearchProvider2" on
// "/app/vorlenk/Vorlenk/SearchProvider"): each call reads the running application's workspace as it
// is now, so nothing is indexed ahead and nothing goes stale. A task matches when its title holds every
// search term (case ignored). Choosing a result opens the task in the main window; asking for more
// results opens the main window. The shell finds the provider through the search provider file
// installed with the application and starts the program over the bus when it is not running. Main
// thread only.
class SearchProviderService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    static QString objectPath() { return QStringLiteral("/app/vorlenk/Vorlenk/SearchProvider"); }
    // The most results one search answers.
    static constexpr qsizetype resultLimit = 20;

    // `open` gets an argument list as the program's own (its path first), as a start would.
    explicit SearchProviderService(std::function<void(const QStringList&)> open, QObject* parent = nullptr);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    // "id" and "name" (the title) of each task still open, in the order asked.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    std::function<void(const QStringList&)> open_;
};

} // namespace vorlenk
