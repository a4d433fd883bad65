#include "Platform/Json/JsonError.h"

namespace vorlenk {

namespace {

QString composeMessage(const QString& path, const QString& detail) {
    return path.isEmpty() ? detail : QStringLiteral("%1: %2").arg(path, detail);
}

} // namespace

JsonError::JsonError(Kind kind, QString path, QString detail)
    : std::runtime_error(composeMessage(path, detail).toStdString()), kind_(kind), path_(std::move(path)),
      detail_(std::move(detail)) {}

QString JsonError::message() const {
    return composeMessage(path_, detail_);
}

JsonError JsonError::missingKey(const QString& path) {
    return JsonError(Kind::missingKey, path, QStringLiteral("required key is missing or null"));
}

JsonError JsonError::wrongType(const QString& path, const QString& expected) {
    return JsonError(Kind::wrongType, path, QStringLiteral("expected %1").arg(expected));
}

JsonError JsonError::invalidValue(const QString& path, const QString& detail) {
    return JsonError(Kind::invalidValue, path, detail);
}

QString jsonPath(const QString& parent, const QString& key) {
    return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
}

QString jsonPath(const QString& parent, qsizetype index) {
    return parent + QStringLiteral("[%1]").arg(index);
}

} // namespace vorlenk
