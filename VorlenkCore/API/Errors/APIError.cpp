#include "VorlenkCore/API/Errors/APIError.h"

#include "Platform/Text/TextBlanks.h"
#include "Platform/Util/Overloaded.h"

#include <QLocale>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vorlenk {

namespace {

std::optional<QDateTime> parseHttpDate(const QString& text) {
    const qsizetype lastSpace = text.lastIndexOf(u' ');
    if (lastSpace < 0) {
        return std::nullopt;
    }
    const QString zoneText = text.mid(lastSpace + 1);
    QTimeZone zone;
    if (zoneText == u"GMT" || zoneText == u"UTC" || zoneText == u"UT" || zoneText == u"Z") {
        zone = QTimeZone::utc();
    } else {
        static const QRegularExpression offset(QStringLiteral("^([+-])(\\d\\d):?(\\d\\d)$"));
        const auto match = offset.match(zoneText);
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        const int seconds = (match.captured(2).toInt() * 60 + match.captured(3).toInt()) * 60;
        zone = QTimeZone(match.captured(1) == u"-" ? -seconds : seconds);
    }
    QDateTime local =
        QLocale::c().toDateTime(text.left(lastSpace), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!local.isValid()) {
        return std::nullopt;
    }
    return QDateTime(local.date(), local.time(), zone);
}

// The number as written, in any locale; beyond the double range it reads as infinity (or zero for a
// vanishing magnitude).
double parseSeconds(const QString& text) {
    QByteArray latin = text.toLatin1();
    if (latin.startsWith('+')) {
        latin.remove(0, 1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = latin.startsWith('-');
        const bool tiny = latin.contains("e-") || latin.contains("E-");
        return tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return value;
}

QString wholeSeconds(double seconds) {
    // Far beyond any real wait, and no integer text for infinity: clamp rather than fail.
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    if (!(seconds < limit)) {
        return QString::number(std::numeric_limits<qint64>::max());
    }
    return QString::number(static_cast<qint64>(std::trunc(seconds)));
}

} // namespace

APIError::APIError(Case value) : value_(std::move(value)), what_(errorDescription().toStdString()) {}

std::optional<int> APIError::status() const {
    return std::visit(Overloaded{
                          [](const Http& e) -> std::optional<int> { return e.status; },
                          [](const RateLimited&) -> std::optional<int> { return 429; },
                          [](const ClientOutdated&) -> std::optional<int> { return 426; },
                          [](const Unauthenticated&) -> std::optional<int> { return 401; },
                          [](const auto&) -> std::optional<int> { return std::nullopt; },
                      },
                      value_);
}

std::optional<APIErrorCode> APIError::errorCode() const {
    if (const Http* http = as<Http>()) {
        return apiErrorCodeFromWire(http->code);
    }
    return std::nullopt;
}

bool APIError::mayHaveReachedServer() const {
    if (const auto* network = as<Network>()) {
        switch (network->code) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
            return false;
        default:
            return true;
        }
    }
    return as<Decoding>() != nullptr;
}

QString APIError::errorDescription() const {
    return std::visit(Overloaded{
                          [](const Network& e) { return QStringLiteral("Network error (%1)").arg(e.code); },
                          [](const Http& e) {
                              QString text = QStringLiteral("HTTP %1").arg(e.status);
                              if (e.code) {
                                  text += u' ' + *e.code;
                              }
                              if (e.message) {
                                  text += QStringLiteral(": ") + *e.message;
                              }
                              return text;
                          },
                          [](const Decoding& e) { return QStringLiteral("Unexpected response: ") + e.text; },
                          [](const Unauthenticated&) { return QStringLiteral("Not signed in"); },
                          [](const RateLimited& e) {
                              QString text = QStringLiteral("Too many requests");
                              if (e.retryAfter) {
                                  text += QStringLiteral(" (retry in %1 s)").arg(wholeSeconds(*e.retryAfter));
                              }
                              return text;
                          },
                          [](const ClientOutdated& e) {
                              QString text = QStringLiteral("Client outdated");
                              if (e.minimumVersion) {
                                  text += QStringLiteral(" (minimum %1)").arg(*e.minimumVersion);
                              }
                              return text;
                          },
                      },
                      value_);
}

QString APIError::networkCause(int code) {
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("connection closed by the server");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("host not found");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("timed out");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("secure connection failed");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("network unavailable");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("proxy failed");
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("network failure");
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("proxy failed");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("protocol failure");
    default:
        return QStringLiteral("network error %1").arg(code);
    }
}

std::optional<double> APIError::retryAfter(const std::optional<QString>& header, const QDateTime& now) {
    if (!header) {
        return std::nullopt;
    }
    const QString text = trimmedBlanks(*header).toString();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?")));
    if (number.match(text).hasMatch()) {
        return std::clamp(parseSeconds(text), 0.0, longestRetryAfter);
    }
    if (const auto date = parseHttpDate(text)) {
        const double seconds = static_cast<double>(now.msecsTo(*date)) / 1000.0;
        return std::clamp(seconds, 0.0, longestRetryAfter);
    }
    return std::nullopt;
}

const APIError& APIError::reminderRouteMisuse() {
    static const APIError error(Http{405, QStringLiteral("reminder_route"),
                                     QStringLiteral("Reminders use the per-task routes"), std::nullopt});
    return error;
}

const APIError& APIError::unroutableIdentifier() {
    static const APIError error(Http{400, QStringLiteral("invalid_identifier"),
                                     QStringLiteral("\".\" and \"..\" cannot name a record in a route"),
                                     std::nullopt});
    return error;
}

const APIError& APIError::recurrenceRouteMisuse() {
    static const APIError error(Http{405, QStringLiteral("recurrence_route"),
                                     QStringLiteral("Recurrences use the per-task route"), std::nullopt});
    return error;
}

} // namespace vorlenk
