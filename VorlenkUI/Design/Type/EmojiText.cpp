#include "VorlenkUI/Design/Type/EmojiText.h"

#include "Platform/Text/EmojiRuns.h"

#include <QFontDatabase>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <vector>

namespace vorlenk::EmojiText {
namespace {

// Spaces kept as typed, as the plain title keeps them.
QString kept(const QString& html) {
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QLatin1String("</span>");
}

QTextDocument* laidOut(QTextDocument& document, const QString& html, const QFont& font) {
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    return &document;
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
    const QString html = markup(text, family);
    QTextDocument document;
    return laidOut(document, html.isEmpty() ? kept(text.toHtmlEscaped()) : html, font)->idealWidth();
}

QString cut(const QString& text, const QFont& font, const QString& family, double room) {
    if (width(text, font, family) <= room)
        return markup(text, family);
    // The cut falls between character clusters: the longest start that fits with its "…".
    const std::vector<qsizetype> ends = graphemeEnds(text);
    const QChar ellipsis(0x2026);
    auto shortened = [&](qsizetype count) { return text.left(count).trimmed() + ellipsis; };
    int low = 0;
    int high = int(ends.size()) - 1;
    QString best = QString(ellipsis);
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (width(shortened(ends[middle - 1]), font, family) <= room) {
            best = shortened(ends[middle - 1]);
            low = middle;
        } else
            high = middle - 1;
    }
    const QString html = markup(best, family);
    return html.isEmpty() ? kept(best.toHtmlEscaped()) : html;
}

} // namespace vorlenk::EmojiText
