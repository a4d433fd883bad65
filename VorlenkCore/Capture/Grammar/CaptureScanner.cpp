#include "VorlenkCore/Capture/Grammar/CaptureScanner.h"

#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"

namespace vorlenk {

CaptureScanner::CaptureScanner(QString line)
    : units(std::move(line)), claimed(static_cast<size_t>(units.size()), false) {}

void CaptureScanner::claim(CaptureClaim::Kind kind, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        claimed[static_cast<size_t>(i)] = true;
    }
    claims.push_back({kind, {from, to}});
}

qsizetype CaptureScanner::tokenEnd(qsizetype from) const {
    qsizetype end = from;
    while (end < size() && !CaptureWhitespace::isTokenEnd(unit(end))) {
        ++end;
    }
    return end;
}

QString CaptureScanner::decoded(qsizetype from, qsizetype to) const {
    return CaptureWhitespace::decoded(QStringView(units).sliced(from, to - from));
}

std::vector<CaptureScanner::Run> CaptureScanner::runs() const {
    std::vector<Run> result;
    qsizetype position = 0;
    while (position < size()) {
        if (claimed[static_cast<size_t>(position)]) {
            ++position;
            continue;
        }
        const qsizetype start = position;
        while (position < size() && !claimed[static_cast<size_t>(position)]) {
            ++position;
        }
        result.push_back({start, QStringView(units).sliced(start, position - start)});
    }
    return result;
}

std::vector<CaptureScanner::Word> CaptureScanner::words(const Run& run) {
    std::vector<Word> result;
    const qsizetype size = run.units.size();
    qsizetype offset = 0;
    while (offset < size) {
        if (CaptureWhitespace::contains(run.units[offset].unicode())) {
            ++offset;
            continue;
        }
        const qsizetype begin = offset;
        while (offset < size && !CaptureWhitespace::contains(run.units[offset].unicode())) {
            ++offset;
        }
        result.push_back({CaptureWhitespace::decoded(run.units.sliced(begin, offset - begin)),
                          run.start + begin, run.start + offset});
    }
    return result;
}

QString CaptureScanner::remainder() const {
    QString text;
    text.reserve(size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i < size(); ++i) {
        if (claimed[static_cast<size_t>(i)] || CaptureWhitespace::contains(unit(i))) {
            pendingSpace = !text.isEmpty();
            continue;
        }
        if (pendingSpace) {
            text.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        text.append(units.at(i));
    }
    return CaptureWhitespace::decoded(text);
}

} // namespace vorlenk
