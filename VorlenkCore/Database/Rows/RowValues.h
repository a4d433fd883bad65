#pragma once

#include "Platform/Database/DatabaseValue.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorlenk {

// The column values of one row in the order they are set, ready to be bound to an insert or update. An
// absent optional is NULL; lists and nested values go in as canonical JSON text.
//
// A row type's encoder is its one list of fields. Filled while comparing two records of that type
// (RowValues::Comparison), the same list yields only the columns whose field differs from the earlier
// record's, with the key columns, and encodes nothing else. For that, an encoder passes each column its
// record's own field (or a part of it), never a value it computed or chose by another field's value.
class RowValues {
public:
    using Column = std::pair<QString, DatabaseValue>;

    // Which fields of `after` differ from the same fields of `before`, two records of one type.
    class Comparison {
    public:
        template <class Record>
        Comparison(const Record& before, const Record& after, const QStringList& primaryKey)
            : before_(reinterpret_cast<const char*>(std::addressof(before))),
              after_(reinterpret_cast<std::uintptr_t>(std::addressof(after))), size_(sizeof(Record)),
              primaryKey_(primaryKey) {}

        // A field other than the key set with a value equal to the earlier record's.
        template <class T> bool unchanged(const QString& column, const T& value) {
            const auto at = reinterpret_cast<std::uintptr_t>(std::addressof(value));
            if (at < after_ || at + sizeof(T) > after_ + size_) {
                // Not one of the record's fields: there is nothing to compare it with.
                compared_ = false;
                return false;
            }
            const T& old = *reinterpret_cast<const T*>(before_ + (at - after_));
            // Equal values store equally (a NaN, never equal, is always written). A text the change did
            // not touch still shares its copy's characters: those are not compared one by one.
            bool same = false;
            if constexpr (std::is_same_v<T, QString>)
                same = (old.constData() == value.constData() && old.size() == value.size()) || old == value;
            else
                same = old == value;
            if (isKeyColumn(column, primaryKey_)) {
                // Always set, to find the row.
                sameKey_ = sameKey_ && same;
                return false;
            }
            changed_ = changed_ || !same;
            return same;
        }

        // False when a column was set from something other than a field of the record, so the columns
        // set are not known to be only the changed ones.
        bool compared() const { return compared_; }
        // A column other than the key differs.
        bool changed() const { return changed_; }
        // The key columns hold the earlier record's values.
        bool sameKey() const { return sameKey_; }

    private:
        const char* before_;
        std::uintptr_t after_;
        size_t size_;
        const QStringList& primaryKey_;
        bool compared_ = true;
        bool changed_ = false;
        bool sameKey_ = true;
    };

    RowValues() = default;
    // Values that take only the columns `comparison` finds changed, and the key columns.
    // Room is made at once for the few columns a change of one row sets, with the key and the sync
    // columns: a change of many rows fills one for each row.
    explicit RowValues(Comparison& comparison) : comparison_(&comparison) { columns_.reserve(8); }
    // A copy holds the values only: the comparison belongs to the encoding under way.
    RowValues(const RowValues& other) : columns_(other.columns_) {}
    RowValues(RowValues&& other) noexcept : columns_(std::move(other.columns_)) {}
    RowValues& operator=(const RowValues& other) {
        columns_ = other.columns_;
        return *this;
    }
    RowValues& operator=(RowValues&& other) noexcept {
        columns_ = std::move(other.columns_);
        return *this;
    }

    template <class T> RowValues& set(const QString& column, const T& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column, ColumnCodec<T>::encode(value));
        return *this;
    }
    template <class T> RowValues& set(const QString& column, const std::optional<T>& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column, value ? ColumnCodec<T>::encode(*value) : DatabaseValue());
        return *this;
    }
    template <class T> RowValues& set(const QString& column, const SharedOptional<T>& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column, value ? ColumnCodec<T>::encode(*value) : DatabaseValue());
        return *this;
    }
    template <class T> RowValues& set(const QString& column, const CompactOptional<T>& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column, value ? ColumnCodec<T>::encode(*value) : DatabaseValue());
        return *this;
    }
    // Throws JsonError for a value that cannot be written (a non-finite number).
    template <class T> RowValues& setJson(const QString& column, const T& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column, CanonicalJson::writeText(JsonCodec<T>::encode(value)));
        return *this;
    }
    template <class T> RowValues& setJson(const QString& column, const std::optional<T>& value) {
        if (comparison_ && comparison_->unchanged(column, value))
            return *this;
        columns_.emplace_back(column,
                              value ? DatabaseValue(CanonicalJson::writeText(JsonCodec<T>::encode(*value)))
                                    : DatabaseValue());
        return *this;
    }

    // A column of the key, matched without regard to case as the database matches column names.
    static bool isKeyColumn(const QString& column, const QStringList& primaryKey);

    const std::vector<Column>& columns() const { return columns_; }
    // The value set for a column (matched without regard to case), or none.
    std::optional<DatabaseValue> value(QStringView column) const;

    bool operator==(const RowValues& other) const { return columns_ == other.columns_; }

private:
    std::vector<Column> columns_;
    Comparison* comparison_ = nullptr;
};

} // namespace vorlenk
