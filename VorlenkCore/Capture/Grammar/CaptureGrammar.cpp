#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"

#include "VorlenkCore/Capture/Grammar/CaptureScanner.h"
#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"
#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace vorlenk::CaptureGrammar {

namespace {

using Kind = CaptureClaim::Kind;

constexpr char16_t hashSign = u'#';
constexpr char16_t atSign = u'@';
constexpr char16_t openParen = u'(';
constexpr char16_t closeParen = u')';

bool followsWhitespace(const CaptureScanner& scanner, qsizetype position) {
    return position == 0 || CaptureWhitespace::contains(scanner.unit(position - 1));
}

std::optional<QString> notesPass(CaptureScanner& scanner) {
    QStringList notes;
    qsizetype position = 0;
    while (position < scanner.size()) {
        if (scanner.unit(position) != openParen || scanner.claimed[static_cast<size_t>(position)]) {
            ++position;
            continue;
        }
        qsizetype depth = 1;
        qsizetype end = position + 1;
        qsizetype textEnd = scanner.size();
        for (; end < scanner.size(); ++end) {
            const char16_t unit = scanner.unit(end);
            if (unit == openParen) {
                ++depth;
            } else if (unit == closeParen) {
                if (depth == 1) {
                    textEnd = end;
                    ++end;
                    break;
                }
                --depth;
            }
        }
        const QString note = CaptureWhitespace::decoded(CaptureWhitespace::trimmed(
            QStringView(scanner.units).sliced(position + 1, textEnd - position - 1)));
        if (!note.isEmpty()) {
            notes.append(note);
        }
        scanner.claim(Kind::notes, position, end);
        position = end;
    }
    if (notes.isEmpty()) {
        return std::nullopt;
    }
    return notes.join(QStringLiteral("\n\n"));
}

QStringList tagPass(CaptureScanner& scanner) {
    QStringList tags;
    QStringList lowered;
    qsizetype position = 0;
    while (position < scanner.size()) {
        if (scanner.unit(position) != hashSign || position + 1 >= scanner.size()) {
            ++position;
            continue;
        }
        const qsizetype end = scanner.tokenEnd(position + 1);
        if (end == position + 1) {
            ++position;
            continue;
        }
        if (scanner.claimed[static_cast<size_t>(position)] || !followsWhitespace(scanner, position)) {
            position = end;
            continue;
        }
        const QString name = scanner.decoded(position + 1, end);
        const QString key = name.toLower();
        if (!lowered.contains(key)) {
            tags.append(name);
            lowered.append(key);
        }
        scanner.claim(Kind::tag, position, end);
        position = end;
    }
    return tags;
}

// What an "@" word can select, matched by name: the Inbox, a target, or a box.
struct Candidate {
    std::variant<std::monostate, CaptureTarget, CaptureBox> choice;
    QString name;
    // The lower-cased name, worked out up front only for names outside ASCII: this runs on every keystroke
    // against every project and area, and ASCII names compare without copying.
    QString lowerName;
    bool ascii = true;
};

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Whether the lower-cased name begins with `key` (already lower-cased), the whole name when `whole`.
bool lowerNameMatches(const Candidate& candidate, const QString& key, bool whole) {
    if (!candidate.ascii)
        return whole ? candidate.lowerName == key : candidate.lowerName.startsWith(key);
    const QString& name = candidate.name;
    if (whole ? name.size() != key.size() : name.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (asciiLower(name[i].unicode()) != key[i].unicode())
            return false;
    return true;
}

Candidate candidate(std::variant<std::monostate, CaptureTarget, CaptureBox> choice, const QString& name) {
    Candidate result{std::move(choice), name, {}, isAscii(name)};
    if (!result.ascii)
        result.lowerName = name.toLower();
    return result;
}

std::vector<Candidate> candidates(const std::vector<CaptureTarget>& targets) {
    std::vector<Candidate> list;
    list.reserve(targets.size() + 6);
    list.push_back(candidate(std::monostate{}, QStringLiteral("inbox")));
    for (const CaptureTarget& target : targets) {
        list.push_back(candidate(target, target.name));
    }
    for (const CaptureBox box : allCaptureBoxes) {
        list.push_back(candidate(box, toRaw(box)));
    }
    return list;
}

// The exact name first (earliest wins); otherwise the one candidate the word is a prefix of.
const Candidate* lookUp(const std::vector<Candidate>& list, const QString& word) {
    const QString key = word.toLower();
    for (const Candidate& candidate : list) {
        if (lowerNameMatches(candidate, key, true)) {
            return &candidate;
        }
    }
    const Candidate* found = nullptr;
    for (const Candidate& candidate : list) {
        if (lowerNameMatches(candidate, key, false)) {
            if (found) {
                return nullptr;
            }
            found = &candidate;
        }
    }
    return found;
}

struct TargetState {
    std::optional<CaptureLocation> location;
    std::optional<CaptureBox> box;
    std::vector<CaptureSuperseded> superseded;

    void choose(const CaptureLocation& chosen) {
        if (location) {
            superseded.push_back(CaptureSuperseded::location(*location));
        }
        location = chosen;
    }
    void choose(CaptureBox chosen) {
        if (box) {
            superseded.push_back(CaptureSuperseded::box(*box));
        }
        box = chosen;
    }
};

TargetState targetPass(CaptureScanner& scanner, const std::vector<CaptureTarget>& targets) {
    // Built on the first "@" word only: most lines have none.
    std::optional<std::vector<Candidate>> list;
    TargetState state;
    qsizetype position = 0;
    while (position < scanner.size()) {
        if (scanner.unit(position) != atSign) {
            ++position;
            continue;
        }
        const bool doubled = position + 1 < scanner.size() && scanner.unit(position + 1) == atSign;
        const qsizetype end = doubled ? position + 2 : scanner.tokenEnd(position + 1);
        if (scanner.claimed[static_cast<size_t>(position)] || !followsWhitespace(scanner, position)) {
            position = end;
            continue;
        }
        const Candidate* chosen = nullptr;
        const Candidate inbox = candidate(std::monostate{}, {});
        if (doubled) {
            chosen = &inbox;
        } else if (end > position + 1) {
            if (!list)
                list = candidates(targets);
            chosen = lookUp(*list, scanner.decoded(position + 1, end));
        }
        if (chosen) {
            if (const auto* target = std::get_if<CaptureTarget>(&chosen->choice)) {
                state.choose(target->location);
            } else if (const auto* box = std::get_if<CaptureBox>(&chosen->choice)) {
                state.choose(*box);
            } else {
                state.choose(CaptureLocation::inbox());
            }
            scanner.claim(Kind::target, position, end);
        }
        position = end;
    }
    return state;
}

struct DateHit {
    DayDate date;
    bool marked = false;
    qsizetype start = 0;
    qsizetype end = 0;
};

// "defer:" or "d:" in any case, with whatever is typed after it as the remainder.
struct Marker {
    bool isMarker = false;
    std::optional<QString> remainder;
};

Marker marker(const QString& word) {
    const QString lower = word.toLower();
    for (const QLatin1String prefix : {QLatin1String("defer:"), QLatin1String("d:")}) {
        if (lower == prefix) {
            return {true, std::nullopt};
        }
        if (lower.startsWith(prefix)) {
            return {true, word.mid(prefix.size())};
        }
    }
    return {};
}

std::vector<DateHit> dateHits(const CaptureScanner& scanner, const DayDate& today, const Calendar& calendar,
                              Weekday weekStart) {
    std::vector<DateHit> hits;
    for (const CaptureScanner::Run& run : scanner.runs()) {
        const std::vector<CaptureScanner::Word> words = CaptureScanner::words(run);
        const qsizetype count = static_cast<qsizetype>(words.size());
        qsizetype c = 0;
        while (c < count) {
            const Marker mark = marker(words[static_cast<size_t>(c)].text);
            const qsizetype prefixLength = mark.remainder ? 1 : 0;
            const qsizetype following = mark.isMarker ? c + 1 : c;
            bool found = false;
            for (qsizetype length = 4; length >= 1 && !found; --length) {
                const qsizetype needed = length - prefixLength;
                if (needed < 0 || following + needed > count) {
                    continue;
                }
                QStringList phrase;
                if (mark.remainder) {
                    phrase.append(*mark.remainder);
                }
                for (qsizetype k = 0; k < needed; ++k) {
                    phrase.append(words[static_cast<size_t>(following + k)].text);
                }
                const auto day = NaturalLanguageDate::match(phrase, today, calendar, weekStart);
                if (!day) {
                    continue;
                }
                const qsizetype last = needed > 0 ? following + needed - 1 : c;
                hits.push_back({*day, mark.isMarker, words[static_cast<size_t>(c)].start,
                                words[static_cast<size_t>(last)].end});
                c += std::max<qsizetype>(needed + (mark.isMarker ? 1 : 0), 1);
                found = true;
            }
            if (!found) {
                ++c;
            }
        }
    }
    return hits;
}

} // namespace

CaptureParse parse(const QString& line, const std::vector<CaptureTarget>& targets, const DayDate& today,
                   const Calendar& calendar, Weekday weekStart) {
    CaptureScanner scanner(line);
    CaptureParse result;
    result.notes = notesPass(scanner);
    result.tags = tagPass(scanner);
    TargetState state = targetPass(scanner, targets);
    result.location = std::move(state.location);
    result.box = state.box;
    result.superseded = std::move(state.superseded);

    std::vector<DateHit> hits = dateHits(scanner, today, calendar, weekStart);
    // Only the first two phrases count; later ones stay in the title.
    if (hits.size() > 2) {
        hits.resize(2);
    }
    for (const DateHit& hit : hits) {
        scanner.claim(Kind::date, hit.start, hit.end);
    }
    if (hits.size() == 1) {
        (hits[0].marked ? result.startDate : result.dueDate) = hits[0].date;
    } else if (hits.size() == 2) {
        // With two dates only their order counts, whatever their markers say.
        result.startDate = std::min(hits[0].date, hits[1].date);
        result.dueDate = std::max(hits[0].date, hits[1].date);
    }

    result.title = scanner.remainder();
    result.claims = std::move(scanner.claims);
    return result;
}

} // namespace vorlenk::CaptureGrammar
