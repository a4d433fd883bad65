#pragma once

#include "Platform/Database/DatabaseValue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlenk {

using StatementArguments = std::vector<DatabaseValue>;

// Where the connection's authorizer records the tables a statement touches while it compiles.
struct AuthorizerSlot {
    std::set<QString>* reads = nullptr;
    std::set<QString>* writes = nullptr;
};

// One prepared statement. It knows the tables it reads and writes (recorded while it was compiled), so
// value observation can tell which commits concern a fetch.
class Statement {
public:
    // Compiles the first statement of `sql`; `tail` receives what follows it (for scripts).
    Statement(sqlite3* db, AuthorizerSlot& slot, const QString& sql, const QString& path,
              QString* tail = nullptr);
    static void installAuthorizer(sqlite3* db, AuthorizerSlot& slot);
    bool isEmpty() const { return stmt_ == nullptr; }
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }
    const QString& sql() const { return sql_; }
    int columnCount() const { return columnNames_.size(); }
    const QStringList& columnNames() const { return columnNames_; }
    // Index of a column, its name matched without regard to case; -1 when there is none.
    int columnIndex(QStringView name) const;
    int columnIndex(QLatin1String name) const;

    // What a reader of the rows worked out once about the columns (where a record's columns stand),
    // kept for every row the statement gives; made by `make` the first time it is asked for. One of each
    // type per statement.
    template <class Layout, class Make> const Layout& layout(Make&& make) const {
        for (const auto& [owner, made] : layouts_)
            if (owner == &layoutKey<Layout>)
                return *static_cast<const Layout*>(made.get());
        auto made = std::make_shared<const Layout>(std::forward<Make>(make)());
        const Layout& kept = *made;
        layouts_.emplace_back(&layoutKey<Layout>, std::move(made));
        return kept;
    }

    const std::set<QString>& readTables() const { return readTables_; }
    const std::set<QString>& writtenTables() const { return writtenTables_; }

    void bind(const StatementArguments& arguments);
    // Steps once: true for a row, false when done; throws on failure.
    bool step();
    void reset();

    bool inUse = false;

private:
    // An address of its own for each type of layout.
    template <class Layout> static inline const char layoutKey = 0;

    [[noreturn]] void fail(int code) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    QString path_;
    QStringList columnNames_;
    std::vector<quint32> foldedNameHashes_; // per column, for lookups by name that ignore case
    std::vector<QByteArray> utf8Names_;     // per column, to confirm a remembered index byte for byte
    // Records decode every row by the same literal names in the same order: each name text asked for
    // with the column it was found in, in the order of asking; where each text stands in that order; and
    // where the next asking is expected, so that a row's decoding finds each column at the first look.
    struct AskedName {
        const char* name;
        int index;
    };
    mutable std::vector<AskedName> asked_;
    mutable QHash<const char*, qsizetype> askedAt_;
    mutable size_t nextAsked_ = 0;
    // The readers' layouts, each under the address that stands for its type.
    mutable std::vector<std::pair<const void*, std::shared_ptr<const void>>> layouts_;
    std::set<QString> readTables_;
    std::set<QString> writtenTables_;
};

} // namespace vorlenk
