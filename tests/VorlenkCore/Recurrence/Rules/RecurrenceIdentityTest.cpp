/*
 * Checks the deterministic identifiers given to the occurrences of a series, which are version 5
 * UUIDs with the series' own UUID as namespace. A published vector fixes uuidV5 first, and the
 * later tests use it to state exactly which name text occurrenceId and afterCompletionId hash.
 * Changing either text would give existing occurrences new identifiers.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

#include "RecurrenceExpectations.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QString templateId = QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c41");

} // namespace

TEST(RecurrenceIdentityTest, KnownVersionFiveVector) {
    EXPECT_EQ(RecurrenceIdentity::uuidV5(u"6ba7b810-9dad-11d1-80b4-00c04fd430c8", u"www.example.com"),
              QStringLiteral("2ed6657d-e927-568b-95e1-2665a8aea6a2"));
    // The namespace counts by its UUID value, not its spelling, so upper-case digits give the same
    // result.
    EXPECT_EQ(RecurrenceIdentity::uuidV5(u"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", u"www.example.com"),
              QStringLiteral("2ed6657d-e927-568b-95e1-2665a8aea6a2"));
}

TEST(RecurrenceIdentityTest, SameSeriesAndSlotAlwaysGiveTheSameIdentifier) {
    // The fixed 5 is the version digit, and 8, 9, a or b carries the variant bits. Output is lower
    // case with hyphens and no braces.
    const QRegularExpression shape(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    const PlainDate slot(2024, 3, 5);
    const QString id = RecurrenceIdentity::occurrenceId(templateId, slot);
    EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(id, RecurrenceIdentity::occurrenceId(templateId, PlainDate(2024, 3, 5)));
    EXPECT_EQ(id, RecurrenceIdentity::occurrenceId(templateId.toUpper(), slot));
    // The slot is named by its zero-padded day text.
    EXPECT_EQ(id, RecurrenceIdentity::uuidV5(templateId, u"2024-03-05"));
    EXPECT_NE(id, RecurrenceIdentity::occurrenceId(templateId, PlainDate(2024, 3, 6)));
    EXPECT_NE(id,
              RecurrenceIdentity::occurrenceId(QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c42"), slot));
    // Years below 1000 are padded to four digits, so year 5 is hashed as 0005.
    EXPECT_EQ(RecurrenceIdentity::occurrenceId(templateId, PlainDate(5, 1, 2)),
              RecurrenceIdentity::uuidV5(templateId, u"0005-01-02"));
}

TEST(RecurrenceIdentityTest, AfterCompletionNamesThePreviousOccurrenceExactly) {
    const QString previous = RecurrenceIdentity::occurrenceId(templateId, PlainDate(2024, 3, 5));
    const QString next = RecurrenceIdentity::afterCompletionId(templateId, previous);
    EXPECT_EQ(next, RecurrenceIdentity::uuidV5(templateId, QStringLiteral("after:") + previous));
    EXPECT_EQ(next, RecurrenceIdentity::afterCompletionId(templateId.toUpper(), previous));
    // Unlike the namespace, the previous identifier is hashed as plain text. A change of case or a
    // leading space therefore names a different occurrence.
    EXPECT_NE(next, RecurrenceIdentity::afterCompletionId(templateId, previous.toUpper()));
    EXPECT_NE(next, RecurrenceIdentity::afterCompletionId(templateId, u' ' + previous));
}

TEST(RecurrenceIdentityTest, RefusesNamespacesThatAreNotBareUuids) {
    // Mostly near misses. Moving one hyphen keeps the length at 36, so counting characters is not
    // enough, and the Arabic-Indic digits are digits in Unicode but not hexadecimal ones.
    const std::vector<QString> namespaces = {
        QStringLiteral("{5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c41}"),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53"),
        QStringLiteral("5f0c6a8e3c1b-4b8e-9a53-2d8f0e7b9c41"),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a5-32d8f0e7b9c41"),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c4g"),
        QStringLiteral("5f0c6a8e--3c1b-4b8e-9a53-2d8f0e7b9c41"),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c41 "),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c41-"),
        QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c\u0661\u0662"),
        QStringLiteral("5f0c6a8e3c1b4b8e9a532d8f0e7b9c41"),
        QString(),
        QStringLiteral("not a uuid"),
    };
    for (const QString& ns : namespaces) {
        SCOPED_TRACE(ns.toStdString());
        // The message quotes the rejected text unchanged, including the trailing space or the
        // empty string.
        expectRuleError([&] { RecurrenceIdentity::occurrenceId(ns, PlainDate(2024, 1, 1)); },
                        RecurrenceRuleError::Code::invalidUuid,
                        QStringLiteral("namespace is not a UUID: \"") + ns + u'"');
    }
}
