#pragma once

#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"

#include <QString>
#include <variant>

namespace vorlenk {

// One line of the Logbook page: a date section's title with the number of rows under it, or a logged
// task or project. A header's identity is its bucket alone, so it stays the same line while its count
// changes.
struct LogbookRowItem {
    struct Header {
        LogbookBucket bucket = LogbookBucket::today;
        qsizetype count = 0;
        bool operator==(const Header&) const = default;
    };
    std::variant<Header, LogbookRow> value;

    static LogbookRowItem header(LogbookBucket bucket, qsizetype count) { return {Header{bucket, count}}; }
    static LogbookRowItem row(LogbookRow row) { return {std::move(row)}; }

    // "header-" and the bucket's raw value, or the row's own id.
    QString id() const;
    bool isHeader() const { return std::holds_alternative<Header>(value); }
    const Header* headerValue() const { return std::get_if<Header>(&value); }
    // The row of a row line; none for a header.
    const LogbookRow* row() const { return std::get_if<LogbookRow>(&value); }

    bool operator==(const LogbookRowItem&) const = default;
};

} // namespace vorlenk
