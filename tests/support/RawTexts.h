#pragma once

#include <QString>
#include <QStringView>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <utility>

namespace vorlenk {

// Each case written as its text, byte for byte.
template <class Enum, class Write>
void expectTexts(Write write, std::initializer_list<std::pair<Enum, const char*>> cases) {
    for (const auto& [value, text] : cases)
        EXPECT_EQ(write(value), QString::fromUtf8(text)) << text;
}

// Each case written as its text and read back from it; a text of no case, or of a case in other letter
// case, reads as none.
template <class Enum, class Write, class Read>
void expectRoundTrips(Write write, Read read, std::initializer_list<std::pair<Enum, const char*>> cases) {
    expectTexts<Enum>(write, cases);
    for (const auto& [value, text] : cases) {
        const QString raw = QString::fromUtf8(text);
        EXPECT_EQ(read(raw), std::optional<Enum>(value)) << text;
        if (raw.toUpper() != raw) {
            EXPECT_EQ(read(raw.toUpper()), std::nullopt) << text;
        }
    }
    EXPECT_EQ(read(QStringLiteral("no such case")), std::nullopt);
    EXPECT_EQ(read(QString()), std::nullopt);
}

} // namespace vorlenk
