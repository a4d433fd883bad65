#include "VorlenkCore/Dates/DateFormatter.h"

#include "VorlenkCore/Dates/Calendar.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorlenk {

namespace {

// One run of a pattern: a field (a letter repeated count times) or literal text.
struct Token {
    QChar letter;
    qsizetype count = 0;
    QString literal;

    bool isField() const { return count > 0; }
};

bool isPatternLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Qt's date formats and Unicode patterns share this shape: letter runs are fields, text in single quotes
// is literal, and two quotes stand for one.
std::vector<Token> tokenize(QStringView pattern) {
    std::vector<Token> tokens;
    auto appendLiteral = [&](QStringView text) {
        if (tokens.empty() || tokens.back().isField()) {
            tokens.push_back(Token{});
        }
        tokens.back().literal += text;
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                appendLiteral(u"'");
                i += 2;
                continue;
            }
            qsizetype end = i + 1;
            QString text;
            while (end < pattern.size()) {
                if (pattern[end] == u'\'') {
                    if (end + 1 < pattern.size() && pattern[end + 1] == u'\'') {
                        text += u'\'';
                        end += 2;
                        continue;
                    }
                    break;
                }
                text += pattern[end++];
            }
            appendLiteral(text);
            i = end + 1;
        } else if (isPatternLetter(c)) {
            qsizetype end = i;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            tokens.push_back(Token{c, end - i, {}});
            i = end;
        } else {
            appendLiteral(pattern.mid(i, 1));
            ++i;
        }
    }
    return tokens;
}

QString quotedLiteral(const QString& text) {
    const bool needsQuotes =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isPatternLetter(c); });
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return needsQuotes ? u'\'' + escaped + u'\'' : escaped;
}

enum class FieldKind { day, weekday, month, year, other };

// The kind of a field of Qt's date format syntax.
FieldKind qtFieldKind(const Token& token) {
    if (token.letter == u'd') {
        return token.count <= 2 ? FieldKind::day : FieldKind::weekday;
    }
    if (token.letter == u'M') {
        return FieldKind::month;
    }
    if (token.letter == u'y') {
        return FieldKind::year;
    }
    return FieldKind::other;
}

QLocale::FormatType nameWidth(qsizetype count) {
    return count == 4 ? QLocale::LongFormat : count >= 5 ? QLocale::NarrowFormat : QLocale::ShortFormat;
}

} // namespace

DateFormatter::DateFormatter(QString pattern, QTimeZone timeZone, QLocale locale)
    : pattern_(std::move(pattern)), timeZone_(std::move(timeZone)), locale_(std::move(locale)) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString DateFormatter::patternFromTemplate(QStringView fields, const QLocale& locale) {
    std::optional<qsizetype> day, weekday, month, year;
    for (const Token& token : tokenize(fields)) {
        const QChar c = token.letter;
        if (c == u'd') {
            day = token.count;
        } else if (c == u'E' || c == u'c') {
            weekday = token.count;
        } else if (c == u'M' || c == u'L') {
            month = token.count;
        } else if (c == u'y' || c == u'u') {
            year = token.count;
        }
    }
    const bool numericMonth = !month || *month <= 2;
    std::vector<Token> tokens =
        tokenize(locale.dateFormat(numericMonth ? QLocale::ShortFormat : QLocale::LongFormat));

    // Rewrite the locale's fields to the wanted widths; mark the unwanted ones for removal.
    std::vector<bool> keep(tokens.size(), true);
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isField()) {
            continue;
        }
        std::optional<qsizetype> wanted;
        QChar letter;
        switch (qtFieldKind(token)) {
        case FieldKind::day:
            wanted = day, letter = u'd';
            break;
        case FieldKind::weekday:
            wanted = weekday, letter = u'E';
            break;
        case FieldKind::month:
            wanted = month, letter = u'M';
            break;
        case FieldKind::year:
            wanted = year, letter = u'y';
            break;
        case FieldKind::other:
            break;
        }
        if (!wanted) {
            keep[i] = false;
            // The separator goes with the field: the one before it, or after it when it leads.
            if (i > 0 && !tokens[i - 1].isField() && keep[i - 1]) {
                keep[i - 1] = false;
            } else if (i + 1 < tokens.size() && !tokens[i + 1].isField()) {
                keep[i + 1] = false;
            }
            continue;
        }
        // A locale that writes the month as a number in its long format (with its own month suffix)
        // keeps doing so.
        const bool keepNumber = letter == u'M' && token.count <= 2 && *wanted > 2;
        token.letter = letter;
        token.count = keepNumber ? token.count : *wanted;
    }

    QString pattern;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!keep[i]) {
            continue;
        }
        const Token& token = tokens[i];
        pattern += token.isField() ? QString(token.count, token.letter) : quotedLiteral(token.literal);
    }
    return pattern.trimmed();
}

QString DateFormatter::string(const QDateTime& instant) const {
    const QDateTime local = instant.toTimeZone(timeZone_);
    const QDate date = local.date();
    const QTime time = local.time();
    auto number = [&](qint64 value, qsizetype width) {
        QString text = locale_.toString(value);
        const QString zero = locale_.zeroDigit();
        for (qsizetype digits = QString::number(value).size(); digits < width; ++digits) {
            text.prepend(zero);
        }
        return text;
    };

    QString out;
    for (const Token& token : tokenize(pattern_)) {
        if (!token.isField()) {
            out += token.literal;
            continue;
        }
        const qsizetype n = token.count;
        switch (token.letter.unicode()) {
        case u'y':
        case u'u': {
            const qint64 year = Calendar::yearOf(date);
            out += n == 2 ? number(((year % 100) + 100) % 100, 2) : number(year, n);
            break;
        }
        case u'M':
            out += n <= 2 ? number(date.month(), n) : locale_.monthName(date.month(), nameWidth(n));
            break;
        case u'L':
            out += n <= 2 ? number(date.month(), n) : locale_.standaloneMonthName(date.month(), nameWidth(n));
            break;
        case u'd':
            out += number(date.day(), n);
            break;
        case u'E':
            out += locale_.dayName(date.dayOfWeek(), nameWidth(n));
            break;
        case u'c':
            out += locale_.standaloneDayName(date.dayOfWeek(), nameWidth(n));
            break;
        case u'a':
            out += time.hour() < 12 ? locale_.amText() : locale_.pmText();
            break;
        case u'h':
            out += number((time.hour() + 11) % 12 + 1, n);
            break;
        case u'H':
            out += number(time.hour(), n);
            break;
        case u'm':
            out += number(time.minute(), n);
            break;
        case u's':
            out += number(time.second(), n);
            break;
        default:
            out += QString(n, token.letter);
            break;
        }
    }
    return out;
}

QStringList DateFormatter::shortStandaloneMonthSymbols() const {
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale_.standaloneMonthName(month, QLocale::ShortFormat);
        if (name.isEmpty()) {
            return {};
        }
        names.append(name);
    }
    return names;
}

} // namespace vorlenk
