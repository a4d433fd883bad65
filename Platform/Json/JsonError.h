#pragma once

#include <QString>
#include <stdexcept>

namespace vorlenk {

// Why a JSON text or value could not be read or written.
class JsonError : public std::runtime_error {
public:
    enum class Kind {
        malformed,       // the text is not JSON
        missingKey,      // a required key is absent or null
        wrongType,       // a value has the wrong JSON type
        invalidValue,    // a value of the right type that its field refuses
        nonFiniteNumber, // NaN or an infinity cannot be written
    };

    JsonError(Kind kind, QString path, QString detail);

    Kind kind() const { return kind_; }
    // Where the fault sits, as keys and indexes joined by "." and "[n]"; empty for the whole value.
    const QString& path() const { return path_; }
    const QString& detail() const { return detail_; }
    // The detail together with the path, for logs and error messages.
    QString message() const;

    static JsonError missingKey(const QString& path);
    static JsonError wrongType(const QString& path, const QString& expected);
    static JsonError invalidValue(const QString& path, const QString& detail);

private:
    Kind kind_;
    QString path_;
    QString detail_;
};

// Joins a parent path and a member key ("task" + "title" -> "task.title").
QString jsonPath(const QString& parent, const QString& key);
// Joins a parent path and an array index ("tagIds" + 2 -> "tagIds[2]").
QString jsonPath(const QString& parent, qsizetype index);

} // namespace vorlenk
