/*
 * Holds one value in a variant whose active alternative is its SQLite type. Constructors convert
 * implicitly, so C++ values can be listed directly as statement arguments, and readers ask for
 * each type in turn until one answers.
 */
#pragma once

#include "Platform/Util/IdText.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace vorlenk {

// One SQLite value: NULL, a 64-bit integer, a double, text or a blob.
class DatabaseValue {
public:
    using Storage = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

    DatabaseValue() : storage_(nullptr) {}
    DatabaseValue(std::nullptr_t) : storage_(nullptr) {}
    DatabaseValue(std::nullopt_t) : storage_(nullptr) {}
    // SQLite has no boolean type: true is kept as the integer 1 and equals DatabaseValue(1).
    DatabaseValue(bool value) : storage_(qint64(value ? 1 : 0)) {}
    DatabaseValue(int value) : storage_(qint64(value)) {}
    DatabaseValue(qint64 value) : storage_(value) {}
    DatabaseValue(double value) : storage_(value) {}
    DatabaseValue(QString value) : storage_(std::move(value)) {}
    DatabaseValue(const char* value) : storage_(QString::fromUtf8(value)) {}
    DatabaseValue(const IdText& value) : storage_(value.toString()) {}
    DatabaseValue(QByteArray value) : storage_(std::move(value)) {}
    // An empty optional stays NULL; a filled one goes through the constructor for its content.
    template <typename T> DatabaseValue(const std::optional<T>& value) : storage_(nullptr) {
        if (value)
            *this = DatabaseValue(*value);
    }

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(storage_); }
    const Storage& storage() const { return storage_; }

    // Each of these gives null unless exactly that type is held: real() does not convert an
    // integer. The pointer leads into this object and lasts no longer than its current value.
    const qint64* integer() const { return std::get_if<qint64>(&storage_); }
    const double* real() const { return std::get_if<double>(&storage_); }
    const QString* text() const { return std::get_if<QString>(&storage_); }
    const QByteArray* blob() const { return std::get_if<QByteArray>(&storage_); }

    // A short description for error messages and logs.
    QString debugDescription() const;

    // The type counts as well as the content, so the integer 1 and the real 1.0 are unequal.
    bool operator==(const DatabaseValue&) const = default;

private:
    Storage storage_;
};

} // namespace vorlenk
