// Add-task URLs: any text reads or is refused the same way each time; what is read keeps its limits and
// clean tags, and a URL written back from what was read reads as the same title, notes, tags, box and flag.
#include "FuzzInput.h"
#include "Platform/Text/Graphemes.h"
#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"

#include <QSet>
#include <QTimeZone>

using namespace vorlenk;

namespace {

const std::vector<CaptureTarget>& targets() {
    static const std::vector<CaptureTarget> all{
        {QStringLiteral("Home"),
         CaptureLocation::project(ID<Project>(QStringLiteral("p-home")), ID<Area>(QStringLiteral("a-life")))},
        {QStringLiteral("Hobby"),
         CaptureLocation::project(ID<Project>(QStringLiteral("p-hobby")), std::nullopt)},
        {QStringLiteral("Work"), CaptureLocation::area(ID<Area>(QStringLiteral("a-work")))},
    };
    return all;
}

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString writtenBack(const URLCaptureRequest& request) {
    QStringList query{QStringLiteral("title=") + encoded(request.title)};
    if (request.notes)
        query.append(QStringLiteral("notes=") + encoded(*request.notes));
    QStringList tags;
    for (const QString& tag : request.tags)
        tags.append(encoded(tag));
    if (!tags.isEmpty())
        query.append(QStringLiteral("tags=") + tags.join(QLatin1Char(',')));
    if (request.box)
        query.append(QStringLiteral("list=") + toRaw(*request.box));
    if (request.show)
        query.append(QStringLiteral("show"));
    return QStringLiteral("vorlenk://add?") + query.join(QLatin1Char('&'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    static const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2025, 2, 27};
    const auto request = URLCaptureRequest::parse(input, targets(), today, calendar);
    fuzz::require(URLCaptureRequest::parse(input, targets(), today, calendar) == request,
                  "a URL reads the same way each time", input);
    if (!request)
        return 0;

    fuzz::require(leadingGraphemes(request->title, URLCaptureRequest::titleLimit) == request->title,
                  "the title keeps its limit", input);
    fuzz::require(!request->notes ||
                      (!request->notes->isEmpty() &&
                       leadingGraphemes(*request->notes, URLCaptureRequest::notesLimit) == *request->notes),
                  "notes are absent or within their limit", input);
    QSet<QString> seen;
    for (const QString& tag : request->tags) {
        fuzz::require(!tag.isEmpty() && tag == tag.trimmed() && !tag.contains(QLatin1Char(',')),
                      "tags are trimmed pieces", input);
        fuzz::require(!seen.contains(tag.toCaseFolded()), "each tag once, ignoring case", input);
        seen.insert(tag.toCaseFolded());
    }
    // The views never fail and agree with each other.
    const CaptureParse merged = request->parse();
    fuzz::require(request->panelFill().line == request->prefill(), "the panel's line is the prefill", input);
    fuzz::require(merged.title == request->titleParse.title, "the title is the grammar's", input);

    const auto again = URLCaptureRequest::parse(writtenBack(*request), targets(), today, calendar);
    fuzz::require(again.has_value(), "a written-back URL is an add-task URL", input);
    fuzz::require(again->title == request->title.trimmed(), "the title reads back", input);
    fuzz::require(again->notes == (request->notes ? std::optional(request->notes->trimmed()) : std::nullopt),
                  "the notes read back", input);
    fuzz::require(again->tags == request->tags, "the tags read back", input);
    fuzz::require(again->box == request->box, "the box reads back", input);
    fuzz::require(again->show == request->show, "the flag reads back", input);
    return 0;
}
