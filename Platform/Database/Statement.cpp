/*
 * Compiles one SQL statement, runs it, and finds its columns by name. While SQLite prepares the
 * text it calls authorize, which notes table names in the sets the slot points at; the constructor
 * fills the slot just before and empties it just after. A run goes bind, step until it returns
 * false, then reset, since SQLite refuses to bind to a statement in mid-run. SQLite's failures
 * become exceptions through lastDatabaseError.
 */
#include "Platform/Database/Statement.h"

#include "Platform/Database/DatabaseError.h"
#include "Platform/Database/LastDatabaseError.h"

#include <cstring>
#include <sqlite3.h>

namespace vorlenk {

namespace {

// A hash of a column name that ignores ASCII case, so lookups compare numbers before texts.
template <typename View> quint32 foldedHash(View name) {
    quint32 hash = 2166136261u;
    for (auto ch : name) {
        char16_t c;
        // Going through uchar keeps a Latin-1 byte such as 0xE9 at 0x00E9, the value it has in a
        // QString; a signed char would widen to another number and the hashes would not meet.
        if constexpr (std::is_same_v<View, QLatin1String>)
            c = char16_t(uchar(ch));
        else
            c = ch.unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// An exact spelling wins even when it comes later: among columns "ID" and "id", asking for "id"
// gives 1, while "Id" gives 0, the first that matches without case.
template <typename View>
int findColumn(const QStringList& names, const std::vector<quint32>& hashes, View name) {
    const quint32 hash = foldedHash(name);
    int folded = -1;
    for (int i = 0; i < names.size(); ++i) {
        if (hashes[i] != hash)
            continue;
        if (names[i] == name)
            return i;
        if (folded < 0 && names[i].compare(name, Qt::CaseInsensitive) == 0)
            folded = i;
    }
    if (folded >= 0)
        return folded;
    // Names that differ beyond ASCII case still match without regard to case.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Permits every action and merely records.
int authorize(void* user, int action, const char* arg1, const char*, const char*, const char*) {
    auto* slot = static_cast<AuthorizerSlot*>(user);
    // The slot is empty except during a Statement's constructor, so calls at other times leave the
    // recorded sets alone.
    if (!slot->reads || !arg1)
        return SQLITE_OK;
    const QString table = QString::fromUtf8(arg1);
    // SQLite's own tables are left out, so creating a table does not count as writing
    // sqlite_master.
    if (table.startsWith(QLatin1String("sqlite_")))
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ:
        slot->reads->insert(table);
        break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        slot->writes->insert(table);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

} // namespace

void Statement::installAuthorizer(sqlite3* db, AuthorizerSlot& slot) {
    // SQLite keeps the slot's address, so the slot must outlive its use by the connection.
    sqlite3_set_authorizer(db, authorize, &slot);
}

Statement::Statement(sqlite3* db, AuthorizerSlot& slot, const QString& sql, const QString& path,
                     QString* tail)
    : db_(db), path_(path) {
    const QByteArray utf8 = sql.toUtf8();
    const char* rest = nullptr;
    slot = {&readTables_, &writtenTables_};
    const int code =
        sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, &rest);
    // Emptied before anything below can throw: the sets belong to this object and would be gone if
    // construction failed.
    slot = {};
    // The end is a byte offset, so the cuts are made in the UTF-8 and not in the QString. For
    // "SELECT 1; SELECT 2" it is 9, which leaves " SELECT 2" as the tail.
    const qsizetype used = rest ? rest - utf8.constData() : utf8.size();
    sql_ = QString::fromUtf8(utf8.constData(), used).trimmed();
    if (tail)
        *tail = QString::fromUtf8(utf8.constData() + used, utf8.size() - used);
    if (code != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is released here;
        // finalizing null does nothing.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw lastDatabaseError(db, code, sql_.isEmpty() ? sql : sql_, path_);
    }
    // Blank text or a lone comment compiles without error to no statement, which isEmpty()
    // reports.
    if (!stmt_)
        return;
    const int count = sqlite3_column_count(stmt_);
    columnNames_.reserve(count);
    utf8Names_.reserve(count);
    for (int i = 0; i < count; ++i) {
        utf8Names_.emplace_back(sqlite3_column_name(stmt_, i));
        columnNames_.append(QString::fromUtf8(utf8Names_.back()));
    }
    foldedNameHashes_.reserve(count);
    for (const auto& name : columnNames_)
        foldedNameHashes_.push_back(foldedHash(QStringView(name)));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

int Statement::columnIndex(QStringView name) const {
    return findColumn(columnNames_, foldedNameHashes_, name);
}

int Statement::columnIndex(QLatin1String name) const {
    // The same address may hold another text later; a name counts as known only when its bytes still
    // match the column's. A name spelt in another case, or with letters beyond ASCII, is looked up again.
    const auto known = [&](size_t at) {
        const AskedName& asked = asked_[at];
        const QByteArray& column = utf8Names_[size_t(asked.index)];
        return asked.name == name.data() && column.size() == name.size() &&
               std::memcmp(column.constData(), name.data(), size_t(name.size())) == 0;
    };
    // With columns read as "id" then "name", the first row fills slots 0 and 1 and leaves the
    // position at 2. The next row wraps to 0 and finds both names at the first look, without
    // hashing their text.
    if (nextAsked_ >= asked_.size())
        nextAsked_ = 0;
    if (nextAsked_ < asked_.size() && known(nextAsked_))
        return asked_[nextAsked_++].index;
    const auto at = askedAt_.constFind(name.data());
    // A name asked out of turn is found by its address, and the expected order carries on from
    // there.
    if (at != askedAt_.constEnd() && known(size_t(*at))) {
        nextAsked_ = size_t(*at) + 1;
        return asked_[size_t(*at)].index;
    }
    const int index = findColumn(columnNames_, foldedNameHashes_, name);
    if (index < 0)
        return index;
    // This address is known, but its text failed the byte check. Its slot is overwritten, which
    // keeps one slot per address.
    if (at != askedAt_.constEnd()) {
        asked_[size_t(*at)] = AskedName{name.data(), index};
        nextAsked_ = size_t(*at) + 1;
    } else {
        askedAt_.insert(name.data(), qsizetype(asked_.size()));
        asked_.push_back(AskedName{name.data(), index});
        nextAsked_ = asked_.size();
    }
    return index;
}

void Statement::bind(const StatementArguments& arguments) {
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // SQLite would take a missing argument as NULL without complaint, so the count must match
    // exactly.
    if (int(arguments.size()) != expected)
        throw DatabaseError(SQLITE_MISUSE, SQLITE_MISUSE,
                            QStringLiteral("wrong number of arguments: %1 given, %2 expected")
                                .arg(arguments.size())
                                .arg(expected),
                            sql_, path_);
    for (int i = 0; i < expected; ++i) {
        const auto& value = arguments[i];
        int code = SQLITE_OK;
        if (value.isNull()) {
            // SQLite numbers parameters from 1, hence i + 1.
            code = sqlite3_bind_null(stmt_, i + 1);
        } else if (auto integer = value.integer()) {
            code = sqlite3_bind_int64(stmt_, i + 1, *integer);
        } else if (auto real = value.real()) {
            code = sqlite3_bind_double(stmt_, i + 1, *real);
        } else if (auto text = value.text()) {
            const QByteArray utf8 = text->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone at the end of this
            // branch.
            code = sqlite3_bind_text64(stmt_, i + 1, utf8.constData(), sqlite3_uint64(utf8.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (auto blob = value.blob()) {
            // An empty blob must stay distinct from NULL, which is what binding a null pointer
            // would give.
            code = blob->isEmpty() ? sqlite3_bind_zeroblob(stmt_, i + 1, 0)
                                   : sqlite3_bind_blob64(stmt_, i + 1, blob->constData(),
                                                         sqlite3_uint64(blob->size()), SQLITE_TRANSIENT);
        }
        if (code != SQLITE_OK)
            fail(code);
    }
}

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    fail(code);
}

void Statement::reset() {
    // The result is ignored because it only repeats a failure of the last step. Resetting alone
    // would keep the old arguments, so they are cleared separately.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void Statement::fail(int code) const {
    // The error is read before the reset, which is itself a call on the connection and may change
    // what it remembers.
    DatabaseError error = lastDatabaseError(db_, code, sql_, path_);
    sqlite3_reset(stmt_);
    throw error;
}

} // namespace vorlenk
