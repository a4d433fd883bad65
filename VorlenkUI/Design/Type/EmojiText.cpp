#include "VorlenkUI/Design/Type/EmojiText.h"

#include "Platform/Text/EmojiRuns.h"

#include <QCache>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <map>
#include <vector>

namespace vorlenk::EmojiText {
namespace {

// Spaces kept as typed, as the plain title keeps them.
QString kept(const QString& html) {
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QLatin1String("</span>");
}

// `text` on one line in `font`, its emoji runs in `family`, as the rich text of `markup` draws it.
struct Line {
    QTextLayout layout;
    QTextLine line;

    Line(const QString& text, const QFont& font, const QString& family) : layout(text, font) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        if (!family.isEmpty()) {
            QList<QTextLayout::FormatRange> formats;
            qsizetype start = 0;
            for (const EmojiRun& run : emojiRuns(text)) {
                if (run.emoji) {
                    QTextLayout::FormatRange range;
                    range.start = int(start);
                    range.length = int(run.text.size());
                    range.format.setFontFamilies({family});
                    formats.append(range);
                }
                start += run.text.size();
            }
            layout.setFormats(formats);
        }
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
    }

    double width() const { return line.isValid() ? line.naturalTextWidth() : 0; }
};

// A title measured once: its width, where its character clusters end and about how wide the title is up
// to each end.
struct Measure {
    double width = 0;
    std::vector<qsizetype> ends;
    std::vector<double> upTo;
};

// Main thread only, as the rows that ask are. Every layout of a colour emoji asks the face for its
// bitmap again, so a cluster's advance is asked for once for each face and kept; the sums of those
// advances say about how wide a start of a title is, where kerning and shaping across clusters make it a
// little narrower.
constexpr qsizetype advancesKept = 4096;

double advanceOf(QStringView cluster, const QFont& face, const QString& faceKey) {
    static QHash<QString, double> advances;
    if (advances.size() > advancesKept)
        advances.clear();
    const QString key = faceKey + QChar(0) + cluster.toString();
    if (const auto found = advances.constFind(key); found != advances.constEnd())
        return *found;
    const double advance = QFontMetricsF(face).horizontalAdvance(cluster.toString());
    advances.insert(key, advance);
    return advance;
}

// A title no wider than this is laid out whole to know its width exactly, which a row places its parts
// by; a wider one is cut in any window, and its sum is near enough.
constexpr double laidOutWhole = 4096;

Measure measured(const QString& text, const QFont& font, const QString& family) {
    Measure measure;
    measure.ends = graphemeEnds(text);
    measure.upTo.reserve(measure.ends.size());
    QFont emojiFace = font;
    if (!family.isEmpty())
        emojiFace.setFamilies({family});
    const QString textKey = font.key();
    const QString emojiKey = emojiFace.key() + QChar(0) + family;
    double sum = 0;
    qsizetype start = 0;
    auto end = measure.ends.begin();
    for (const EmojiRun& run : family.isEmpty() ? std::vector<EmojiRun>{{text, false}} : emojiRuns(text)) {
        const qsizetype runEnd = start + run.text.size();
        for (; end != measure.ends.end() && *end <= runEnd; ++end) {
            const QStringView cluster = QStringView(text).mid(start, *end - start);
            sum += run.emoji ? advanceOf(cluster, emojiFace, emojiKey) : advanceOf(cluster, font, textKey);
            measure.upTo.push_back(sum);
            start = *end;
        }
        start = runEnd;
    }
    measure.width = sum <= laidOutWhole ? Line(text, font, family).width() : sum;
    return measure;
}

// A title is measured once for each face it is drawn in, and cut once for each width.
constexpr int measuresKept = 256;
constexpr int cutsKept = 512;

QString measureKey(const QString& text, const QFont& font, const QString& family) {
    return font.key() + QChar(0) + family + QChar(0) + text;
}

Measure measureOf(const QString& key, const QString& text, const QFont& font, const QString& family) {
    static QCache<QString, Measure> measures(measuresKept);
    if (const Measure* found = measures.object(key))
        return *found;
    Measure made = measured(text, font, family);
    measures.insert(key, new Measure(made));
    return made;
}

} // namespace

QString colourFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"Noto Color Emoji", "Twemoji", "JoyPixels", "EmojiOne Color"}) {
            if (installed.contains(QLatin1String(name), Qt::CaseInsensitive))
                return QString::fromLatin1(name);
        }
        return QString();
    }();
    return family;
}

QString markup(const QString& text, const QString& family) {
    if (family.isEmpty())
        return {};
    const std::vector<EmojiRun> parts = emojiRuns(text);
    if (std::none_of(parts.begin(), parts.end(), [](const EmojiRun& run) { return run.emoji; }))
        return {};
    // The family's own quotes cannot occur in it.
    QString html;
    const QString open =
        QStringLiteral("<span style=\"font-family:'%1'\">").arg(QString(family).remove(QLatin1Char('\'')));
    for (const EmojiRun& run : parts) {
        if (run.emoji)
            html += open + run.text.toHtmlEscaped() + QLatin1String("</span>");
        else
            html += run.text.toHtmlEscaped();
    }
    return kept(html);
}

double width(const QString& text, const QFont& font, const QString& family) {
    return measureOf(measureKey(text, font, family), text, font, family).width;
}

QString cut(const QString& text, const QFont& font, const QString& family, double room) {
    const QString key = measureKey(text, font, family);
    const Measure measure = measureOf(key, text, font, family);
    if (measure.width <= room)
        return markup(text, family);
    static QCache<QString, QString> cuts(cutsKept);
    const QString cutKey = QString::number(room, 'g', 17) + QChar(0) + key;
    if (const QString* found = cuts.object(cutKey))
        return *found;

    // The cut falls between character clusters: the longest start that fits with its "…". The sums of
    // the clusters' advances say about where; a layout of the cut title itself, no wider than the room,
    // settles it.
    const QChar ellipsis(0x2026);
    auto shortened = [&](int count) {
        return count == 0 ? QString(ellipsis) : text.left(measure.ends[count - 1]).trimmed() + ellipsis;
    };
    std::map<int, bool> tried;
    auto fits = [&](int count) {
        const auto [at, made] = tried.try_emplace(count, false);
        if (made)
            at->second = Line(shortened(count), font, family).width() <= room;
        return at->second;
    };
    const double ellipsisWidth = QFontMetricsF(font).horizontalAdvance(ellipsis);
    const int most = int(measure.ends.size()) - 1;
    int count = int(std::upper_bound(measure.upTo.begin(), measure.upTo.begin() + std::max(most, 0),
                                     room - ellipsisWidth) -
                    measure.upTo.begin());
    count = std::clamp(count, 0, std::max(most, 0));
    constexpr int steps = 8;
    int step = 0;
    while (count > 0 && !fits(count) && ++step < steps)
        --count;
    if (count > 0 && !fits(count)) {
        // Far off: the exact search over what is left, as short texts only.
        int low = 0;
        int high = count - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        count = low;
    } else {
        for (step = 0; count < most && step < steps && fits(count + 1); ++step)
            ++count;
    }
    const QString best = shortened(count);
    const QString html = markup(best, family);
    const QString result = html.isEmpty() ? kept(best.toHtmlEscaped()) : html;
    cuts.insert(cutKey, new QString(result));
    return result;
}

} // namespace vorlenk::EmojiText
