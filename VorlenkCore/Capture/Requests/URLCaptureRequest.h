#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"
#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Values/TaskTextBounds.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace vorlenk {

// One "vorlenk://add?…" request from another program, a script or a web page: the task's fields as
// query parameters, read against the workspace's capture targets. Everything the URL names is kept
// apart from what the capture grammar found in the title; the views below merge the two, with the
// URL's own choices winning. Unreadable parameters are ignored, over-long texts cut, never refused.
// Pure values; any thread.
struct URLCaptureRequest {
    // The query parameters as read, before interpretation.
    struct Parameters {
        std::optional<QString> title;
        std::optional<QString> notes;
        QStringList tags;
        std::optional<QString> list;
        std::optional<QString> project;
        std::optional<QString> area;
        std::optional<QString> when;
        std::optional<QString> deadline;

        bool operator==(const Parameters&) const = default;
    };

    // What the quick-entry panel is filled with when the request opens it: the line, the notes and the
    // tags that the line cannot spell (blanks, "#", ",", parentheses), so none of them is lost.
    struct PanelFill {
        QString line;
        std::optional<QString> notes;
        QStringList tags;
        CaptureDestination seed;

        bool operator==(const PanelFill&) const = default;
    };

    static QString scheme() { return QStringLiteral("vorlenk"); }
    static QString host() { return QStringLiteral("add"); }
    // In user-perceived characters, as every task's title and notes are bounded.
    static constexpr qsizetype titleLimit = TaskTextBounds::titleCharacters;
    static constexpr qsizetype notesLimit = TaskTextBounds::notesCharacters;

    QString title;
    CaptureParse titleParse;
    std::optional<QString> notes;
    QStringList tags;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;
    std::optional<CaptureBox> box;
    std::optional<CaptureLocation> location;
    bool show = false;

    // None when the URL is not an add-task URL (another scheme or host, or no host); otherwise always a
    // request, however little of it could be read. In the query "+" is a space and "%2B" a plus sign; a
    // "%" without two hex digits stays as written, bytes that are not UTF-8 become U+FFFD, and every value
    // keeps each of its characters but the white space trimmed. A parsed URL reads as its text does.
    static std::optional<URLCaptureRequest> parse(const QUrl& url, const std::vector<CaptureTarget>& targets,
                                                  const DayDate& today, const Calendar& calendar);
    static std::optional<URLCaptureRequest> parse(const QString& text,
                                                  const std::vector<CaptureTarget>& targets,
                                                  const DayDate& today, const Calendar& calendar);
    // Texts are trimmed here; `tags` are taken as given (clean them with normalizedTags first).
    static URLCaptureRequest make(const Parameters& parameters, bool show,
                                  const std::vector<CaptureTarget>& targets, const DayDate& today,
                                  const Calendar& calendar);
    // Trimmed, blanks dropped, the first of names equal ignoring case kept, in order.
    static QStringList normalizedTags(const QStringList& tags);

    // The whole request as one capture parse.
    CaptureParse parse() const;
    // The place the URL itself names.
    CaptureDestination seed() const;
    // The request must be shown rather than saved: asked for, or nothing but grammar words in the title.
    bool opensPanel() const;
    // A quick-entry line that reproduces the request.
    QString prefill() const;
    PanelFill panelFill() const;

    bool operator==(const URLCaptureRequest&) const = default;
};

size_t qHash(const URLCaptureRequest::Parameters& parameters, size_t seed = 0);
size_t qHash(const URLCaptureRequest& request, size_t seed = 0);

} // namespace vorlenk
