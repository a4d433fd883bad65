#include "VorlenkUI/Design/Type/EmojiText.h"

#include "Platform/Text/EmojiRuns.h"

#include <QCache>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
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

// A title measured once: its whole width, where its character clusters end and how wide the title is up
// to each end, read off the one layout of the whole title.
struct Measure {
    double width = 0;
    std::vector<qsizetype> ends;
    std::vector<double> upTo;
};

Measure measured(const QString& text, const QFont& font, const QString& family) {
    Measure measure;
    const Line whole(text, font, family);
    measure.width = whole.width();
    measure.ends = graphemeEnds(text);
    measure.upTo.reserve(measure.ends.size());
    // Each cluster's own advance, summed: in a title that runs right to left in parts the positions of
    // the cluster ends are not in the order of the text, but every cluster spans its own.
    double sum = 0;
    qsizetype start = 0;
    for (const qsizetype end : measure.ends) {
        if (whole.line.isValid())
            sum += std::abs(whole.line.cursorToX(int(end)) - whole.line.cursorToX(int(start)));
        measure.upTo.push_back(sum);
        start = end;
    }
    return measure;
}

// Main thread only, as the rows that ask are. A title is measured once for each face it is drawn in, and
// cut once for each width.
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
    auto fits = [&](int count) { return Line(shortened(count), font, family).width() <= room; };
    const double ellipsisWidth = QFontMetricsF(font).horizontalAdvance(ellipsis);
    const int most = int(measure.ends.size()) - 1;
    int count = int(std::upper_bound(measure.upTo.begin(), measure.upTo.begin() + std::max(most, 0),
                                     room - ellipsisWidth) -
                    measure.upTo.begin());
    count = std::clamp(count, 0, std::max(most, 0));
    constexpr int steps = 8;
    int tried = 0;
    while (count > 0 && !fits(count) && ++tried < steps)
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
        for (tried = 0; count < most && tried < steps && fits(count + 1); ++tried)
            ++count;
    }
    const QString best = shortened(count);
    const QString html = markup(best, family);
    const QString result = html.isEmpty() ? kept(best.toHtmlEscaped()) : html;
    cuts.insert(cutKey, new QString(result));
    return result;
}

} // namespace vorlenk::EmojiText
