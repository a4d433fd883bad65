/*
 * Writes instants as text by a date pattern and reads typed text back by the same pattern. Both
 * directions split the pattern with one tokenizer and then handle it field by field, in the
 * formatter's locale and time zone. Writing copies unknown letters through; reading is lenient
 * about blanks, commas and letter case but gives nothing when a needed field is missing or text is
 * left over.
 */
#include "VorlenkCore/Dates/DateFormatter.h"

#include "Platform/Text/DateSkeleton.h"
#include "VorlenkCore/Dates/Calendar.h"

#include <vector>

namespace vorlenk {

namespace {

// One run of a pattern: a field (a letter repeated count times) or literal text.
struct Token {
    QChar letter;
    // Zero marks literal text, in which case the letter is unset.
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
    // Joins neighbouring literal pieces into one token: in "d 'de' MMMM" the blank, the quoted
    // word and the second blank become the single literal " de ".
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
            // Inside quotes a doubled quote stands for one and does not end the text: 'o''clock'
            // gives o'clock.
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
            // Steps past the closing quote. Without one, the literal has taken the rest of the
            // pattern and the loop ends.
            i = end + 1;
        } else if (isPatternLetter(c)) {
            qsizetype end = i;
            // Only the same letter in the same case extends a run, so "yyyyMMdd" yields three
            // fields without separators.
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
    // Otherwise the year 2025 could come out as "2,025", since numbers are written through the
    // locale.
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString DateFormatter::patternFromTemplate(QStringView fields, const QLocale& locale) {
    return DateSkeleton::bestPattern(fields, locale);
}

QString DateFormatter::string(const QDateTime& instant) const {
    // The zone must be applied before the date is taken: 23:30 UTC on 7 March is already 8 March
    // two hours further east.
    const QDateTime local = instant.toTimeZone(timeZone_);
    const QDate date = local.date();
    const QTime time = local.time();
    // Pads to at least the given width with the locale's own zero and never cuts: 7 at width 2
    // gets one zero, 2025 at width 1 stays whole. Digits are counted on the plain number, so the
    // locale's script does not affect the padding.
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
            // Two letters give the year within its century, 25 for 2025. Adding 100 keeps years
            // before 0 in range: -1 gives 99.
            out += n == 2 ? number(((year % 100) + 100) % 100, 2) : number(year, n);
            break;
        }
        case u'M':
            out += n <= 2 ? number(date.month(), n) : locale_.monthName(date.month(), nameWidth(n));
            break;
        case u'L':
            // The standalone form is for a month named without a day; some languages inflect the
            // name beside one.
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
            // Runs from 1 to 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            out += number((time.hour() + 11) % 12 + 1, n);
            break;
        case u'H':
            out += number(time.hour(), n);
            break;
        case u'K':
            out += number(time.hour() % 12, n);
            break;
        case u'k':
            // Runs from 1 to 24, with midnight written as 24.
            out += number(time.hour() == 0 ? 24 : time.hour(), n);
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

namespace {

// Walks typed text left to right for `DateFormatter::read`.
class TypedText {
public:
    explicit TypedText(QStringView text) : text_(text) {}

    void skipBlanks() {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    bool atEnd() {
        skipBlanks();
        return at_ == text_.size();
    }
    // Up to `maxDigits` decimal digits, in any script.
    std::optional<int> number(qsizetype maxDigits, qsizetype* digits = nullptr) {
        skipBlanks();
        int value = 0;
        qsizetype count = 0;
        // The digit limit lets fields follow each other directly: "20250307" under "yyyyMMdd"
        // splits into 2025, 03 and 07. It also keeps the value small enough for an int.
        while (at_ < text_.size() && count < maxDigits && text_[at_].digitValue() >= 0) {
            value = value * 10 + text_[at_].digitValue();
            ++at_;
            ++count;
        }
        if (digits)
            *digits = count;
        return count == 0 ? std::nullopt : std::optional<int>(value);
    }
    // The index of the longest of `words` the text goes on with, taken; none when it goes on with none.
    std::optional<qsizetype> longestOf(const QStringList& words) {
        skipBlanks();
        std::optional<qsizetype> best;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString& word = words[i];
            // The longest match must win, or "June" could be taken as "Jun" and leave an "e" that
            // fails the next field. Among equally long words the first stays.
            if (!word.isEmpty() && text_.sliced(at_).startsWith(word, Qt::CaseInsensitive) &&
                (!best || word.size() > words[*best].size()))
                best = i;
        }
        if (best)
            at_ += words[*best].size();
        return best;
    }
    // A blank in the pattern accepts any run of blanks, even none, and blanks before other
    // characters are skipped. With the comma also optional, "Mar 7 2025" fits "MMM d, yyyy".
    bool literal(QStringView literal) {
        for (const QChar c : literal) {
            if (c.isSpace()) {
                skipBlanks();
                continue;
            }
            skipBlanks();
            const bool same = at_ < text_.size() && text_[at_].toCaseFolded() == c.toCaseFolded();
            if (same)
                ++at_;
            // A comma between fields is often left out when typing.
            else if (c != u',')
                return false;
        }
        return true;
    }
    // Skips no blanks first, so the character counts only directly after the word, as in "Mar.".
    void optional(QChar c) {
        if (at_ < text_.size() && text_[at_] == c)
            ++at_;
    }

private:
    // Only a view, so the typed text must outlive this object.
    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<QDateTime> DateFormatter::read(QStringView text) const {
    TypedText typed(text);
    std::optional<int> year, month, day, hour, minute, second;
    std::optional<bool> afternoon;
    bool twelveHour = false;
    bool zeroBasedHour = false;
    // The order matters to the index arithmetic below: each width adds 24 entries, two per month.
    // A missing name still takes its place as an empty string, which the search passes over.
    QStringList months;
    for (const QLocale::FormatType width : {QLocale::LongFormat, QLocale::ShortFormat})
        for (int m = 1; m <= 12; ++m)
            months << locale_.monthName(m, width) << locale_.standaloneMonthName(m, width);
    QStringList weekdays;
    for (const QLocale::FormatType width : {QLocale::LongFormat, QLocale::ShortFormat})
        for (int d = 1; d <= 7; ++d)
            weekdays << locale_.dayName(d, width) << locale_.standaloneDayName(d, width);

    for (const Token& token : tokenize(pattern_)) {
        if (!token.isField()) {
            if (!typed.literal(token.literal))
                return std::nullopt;
            continue;
        }
        const qsizetype n = token.count;
        switch (token.letter.unicode()) {
        case u'y':
        case u'u': {
            qsizetype digits = 0;
            year = typed.number(4, &digits);
            // The digits typed decide, not the pattern's width: "25" becomes 2025, while "0025"
            // stays year 25.
            if (year && digits <= 2)
                *year += 2000;
            break;
        }
        case u'M':
        case u'L':
            if (n <= 2) {
                month = typed.number(2);
            } else if (const auto found = typed.longestOf(months)) {
                // Any of a month's four names leads to its number: the short standalone name of
                // March is entry 29, 29 % 24 = 5, 5 / 2 = 2, plus 1 is 3.
                month = int(*found % 24 / 2) + 1;
                typed.optional(u'.');
            }
            break;
        case u'd':
            day = typed.number(2);
            break;
        case u'E':
        case u'c':
            // The day says which weekday it is; a typed weekday is only read past.
            if (typed.longestOf(weekdays))
                typed.optional(u'.');
            break;
        case u'a':
            // Morning words sit at even places and afternoon words at odd ones, so a new word must
            // keep that order. The English forms are accepted in every locale.
            if (const auto found = typed.longestOf(
                    {locale_.amText(), locale_.pmText(), QStringLiteral("am"), QStringLiteral("pm")}))
                afternoon = *found % 2 == 1;
            break;
        case u'h':
        case u'K':
            twelveHour = true;
            zeroBasedHour = token.letter == u'K';
            hour = typed.number(2);
            break;
        case u'H':
        case u'k':
            hour = typed.number(2);
            // The 1-to-24 clock writes midnight as 24, which QTime would refuse.
            if (hour && token.letter == u'k' && *hour == 24)
                hour = 0;
            break;
        case u'm':
            minute = typed.number(2);
            break;
        case u's':
            second = typed.number(2);
            break;
        default:
            return std::nullopt;
        }
        // A numeric or month field that found nothing fails the read. Weekdays and day halves fall
        // to the default, so they may be left out of the typed text.
        const bool read = [&] {
            switch (token.letter.unicode()) {
            case u'y':
            case u'u':
                return year.has_value();
            case u'M':
            case u'L':
                return month.has_value();
            case u'd':
                return day.has_value();
            case u'h':
            case u'K':
            case u'H':
            case u'k':
                return hour.has_value();
            case u'm':
                return minute.has_value();
            case u's':
                return second.has_value();
            default:
                return true;
            }
        }();
        if (!read)
            return std::nullopt;
    }
    // The date must be complete, so a pattern without a year, month or day never reads; missing
    // time fields count as zero.
    if (!typed.atEnd() || !year || !month || !day)
        return std::nullopt;
    int hours = hour.value_or(0);
    // Waits until all fields are read, as the day half may stand before the hour. Without a typed
    // half the hour is taken on the 24-hour clock, so "15:30" passes under "h:mm a".
    if (twelveHour && afternoon) {
        const int first = zeroBasedHour ? 0 : 1;
        if (hours < first || hours > first + 11)
            return std::nullopt;
        // The remainder turns 12 into 0 before the half is added: 12 am gives 0, 12 pm gives 12,
        // and 7 pm gives 19.
        hours = hours % 12 + (*afternoon ? 12 : 0);
    }
    const QDate date(*year, *month, *day);
    const QTime time(hours, minute.value_or(0), second.value_or(0));
    // Dates do not run on here as they do in Calendar::date: 31 February is refused.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, timeZone_);
}

QStringList DateFormatter::shortStandaloneMonthSymbols() const {
    QStringList names;
    for (int month = 1; month <= 12; ++month) {
        const QString name = locale_.standaloneMonthName(month, QLocale::ShortFormat);
        // One missing name empties the whole list, so a caller gets twelve names in month order or
        // none.
        if (name.isEmpty()) {
            return {};
        }
        names.append(name);
    }
    return names;
}

} // namespace vorlenk
