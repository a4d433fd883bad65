#include "VorlenkCore/Dates/DateFormatter.h"

#include "Platform/Text/DateSkeleton.h"
#include "VorlenkCore/Dates/Calendar.h"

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

QLocale::FormatType nameWidth(qsizetype count) {
    return count == 4 ? QLocale::LongFormat : count >= 5 ? QLocale::NarrowFormat : QLocale::ShortFormat;
}

} // namespace

DateFormatter::DateFormatter(QString pattern, QTimeZone timeZone, QLocale locale)
    : pattern_(std::move(pattern)), timeZone_(std::move(timeZone)), locale_(std::move(locale)) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString DateFormatter::patternFromTemplate(QStringView fields, const QLocale& locale) {
    return DateSkeleton::bestPattern(fields, locale);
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
