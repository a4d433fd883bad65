/*
 * Checks how single column values cross between C++ types and SQLite. Values are bound to a
 * one-row SELECT and read back through RowColumns, so a read passes through a real row, while
 * encoding is checked directly on ColumnCodec. Two outcomes are kept apart: a stored value that a
 * type cannot take throws RowDecodingError, whereas a rank that fails validation reads as no rank.
 * A last group compares reading from a row with decoding the same text as a value, over fixed and
 * generated texts.
 */
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include "Platform/Database/DatabasePool.h"
#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/RowValues.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The declaration is enough: the tests use it just to tell one kind of ID from another and never
// need a complete type.
struct Task;

// Reads one stored value back through SQLite, as a column named "value".
template <class F> auto withStored(const DatabaseValue& stored, F&& read) {
    // A static in a function template exists once per instantiation, so each callable type gets
    // its own in-memory pool, opened on first use and kept until the program ends. Nothing is
    // written to it, so calls cannot affect each other.
    static auto pool = DatabasePool::inMemory();
    return pool->read([&](Connection& db) {
        // The row type is whatever the callable returns. A SELECT without a table yields exactly
        // one row, which is why the result is dereferenced without a check. An exception from the
        // callable has to pass through here, since the tests expect RowDecodingError outside.
        return *db.fetchOne<decltype(read(std::declval<const Row&>()))>(QStringLiteral("SELECT ? AS value"),
                                                                        {stored}, read);
    });
}

template <class T> std::optional<T> readOptional(const DatabaseValue& stored) {
    // The column is selected as "value" but asked for as "VALUE", so every read through this
    // helper also depends on names matching without regard to case.
    return withStored(stored, [](const Row& row) { return RowColumns::optional<T>(row, u"VALUE"); });
}

TEST(ColumnCodecTest, DaysReadThroughTheDayTextRules) {
    struct Case {
        DatabaseValue stored;
        std::optional<DayDate> expected;
    };
    // A month must be 1 to 12 and a day may not be 0, but the day is not held against the length
    // of its month: 31 February stays as written. Blanks around the text and a time after the day
    // are dropped, and a blob is read as text. A leading newline is not a blank here, parts need
    // their full digits, and the integer 20240305 is not taken for a day.
    const std::vector<Case> cases{
        {"2024-03-05", DayDate{2024, 3, 5}},
        {" 2024-03-05 ", DayDate{2024, 3, 5}},
        {"2024-03-05 10:00:00", DayDate{2024, 3, 5}},
        {"2024-03-05T10:00:00Z", DayDate{2024, 3, 5}},
        {"2024-02-31", DayDate{2024, 2, 31}},
        {QByteArray("2024-03-05"), DayDate{2024, 3, 5}},
        {"2024-3-5", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-03-00", std::nullopt},
        {"\n2024-03-05", std::nullopt},
        {qint64(20240305), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.debugDescription().toStdString());
        if (c.expected) {
            EXPECT_EQ(readOptional<DayDate>(c.stored), c.expected);
        } else {
            // "Optional" covers a stored null only. A value that is present but unreadable must
            // throw, or damaged data would pass for an absent day.
            EXPECT_THROW(readOptional<DayDate>(c.stored), RowDecodingError);
        }
    }
    // Years are padded to four digits, so 987 becomes "0987" and the stored texts sort in the
    // order of their days.
    EXPECT_EQ(ColumnCodec<DayDate>::encode(DayDate{987, 1, 2}), DatabaseValue("0987-01-02"));
    EXPECT_EQ(ColumnCodec<DayDate>::encode(DayDate{2024, 3, 5}), DatabaseValue("2024-03-05"));
}

TEST(ColumnCodecTest, StoredRanksThatFailValidationReadAsNoRank) {
    struct Case {
        DatabaseValue stored;
        std::optional<QString> expected;
    };
    // Trailing zeros are trimmed before the rank is judged: "1|a00" reads as "1|a", while "1|000"
    // has nothing left after the bar and gives no rank. "3|a" fails on its first part and "1|A" on
    // its capital letter. The integer and the null give no rank either, without throwing, unlike
    // the other column types.
    const std::vector<Case> cases{
        {"1|a00", "1|a"},        {"0|zz", "0|zz"},          {QByteArray("2|b"), "2|b"},
        {"1|000", std::nullopt}, {"3|a", std::nullopt},     {"1|A", std::nullopt},
        {"1|", std::nullopt},    {qint64(5), std::nullopt}, {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.debugDescription().toStdString());
        const auto rank =
            withStored(c.stored, [](const Row& row) { return RowColumns::rank(row, u"value"); });
        // Comparing raw texts shows the trimmed form, which the rank itself now carries.
        EXPECT_EQ(rank ? std::optional(rank->rawValue()) : std::nullopt, c.expected);
    }
}

TEST(ColumnCodecTest, IdentifiersTakeAnyTextButNothingElse) {
    EXPECT_EQ(readOptional<ID<Task>>(DatabaseValue("")), ID<Task>(""));
    EXPECT_EQ(readOptional<ID<Task>>(DatabaseValue(QByteArray("abc"))), ID<Task>("abc"));
    EXPECT_EQ(ColumnCodec<ID<Task>>::encode(ID<Task>("x:y")), DatabaseValue("x:y"));
    EXPECT_THROW(readOptional<ID<Task>>(DatabaseValue(qint64(7))), RowDecodingError);
    // The bytes ff fe can never occur in UTF-8, so this blob is no text. The blob "abc" above is
    // accepted because its bytes are.
    EXPECT_THROW(readOptional<ID<Task>>(DatabaseValue(QByteArray("\xff\xfe", 2))), RowDecodingError);
}

TEST(ColumnCodecTest, InstantsAreUtcTextToTheMillisecond) {
    // Berlin is two hours ahead of UTC in July, so 12:30:15.250 there must be stored as
    // 10:30:15.250.
    const QDateTime berlin(QDate(2024, 7, 1), QTime(12, 30, 15, 250), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(ColumnCodec<QDateTime>::encode(berlin), DatabaseValue("2024-07-01 10:30:15.250"));
    const auto read = readOptional<QDateTime>(DatabaseValue("2024-07-01 10:30:15.250"));
    ASSERT_TRUE(read);
    // QDateTime compares the instant and not the zone, so a value read back as UTC equals the
    // Berlin one.
    EXPECT_EQ(*read, berlin);
    EXPECT_THROW(readOptional<QDateTime>(DatabaseValue("yesterday")), RowDecodingError);
    EXPECT_THROW(readOptional<QDateTime>(DatabaseValue(1.5)), RowDecodingError);
}

// Instants, days and enumeration cases are read from the bytes SQLite holds for them; that must give what
// reading the same stored text as a value gives, accepted or refused, for any text: written forms, other
// forms, blanks, non-ASCII text within and after the part that is read, long text.
template <class T> void expectTextReadsAgree(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    const std::optional<T> byValue = ColumnCodec<T>::decode(DatabaseValue(text));
    std::optional<T> stored;
    // A refused text throws when read from a row but gives an empty optional when decoded as a
    // value. Turning the exception into an empty optional lets one comparison cover both
    // acceptance and the value read.
    try {
        stored = readOptional<T>(DatabaseValue(text));
    } catch (const RowDecodingError&) {
        stored.reset();
    }
    EXPECT_EQ(stored, byValue);
}

TEST(ColumnCodecTest, StoredInstantsDaysAndCasesReadAsTheirTextReads) {
    const QStringList fixed{
        "2024-07-01 10:30:15.250",
        "2024-02-30 10:30:15.250",
        "2024-07-01 24:30:15.250",
        "2024-07-01T10:30:15.250",
        "2024-07-01 10:30",
        "2024-07-01",
        " 2024-07-01 10:30:15.250",
        "2024-07-01 10:30:15.2505",
        "2024-07-01 10:30:15.25",
        QString::fromUtf8("2024-07-01 10:30:15.25\u00e9"),
        QString::fromUtf8("2024-07-01 10:30:15.\u0662\u0665\u0660"),
        QString::fromUtf8("\u00a02024-07-01\u3000"),
        QString::fromUtf8("2024-07-01\u00e9"),
        QString::fromUtf8("2024-0\uff17-01"),
        "\t2024-07-01\t",
        "\n2024-07-01",
        "2024-07-01\n",
        "+202-07-01",
        "2024-7-1",
        "2024-07",
        QString(40, QLatin1Char('2')),
        QStringLiteral("2024-07-01 10:30:15.250") + QString(20, QLatin1Char(' ')),
        "",
        "task",
        "header",
        "Task",
        " task",
        QString::fromUtf8("task\u00e9"),
    };
    // Each text goes to all three types, so day texts are also tried as case names and case names
    // as instants.
    for (const QString& text : fixed) {
        expectTextReadsAgree<QDateTime>(text);
        expectTextReadsAgree<DayDate>(text);
        expectTextReadsAgree<TaskType>(text);
    }
    // Texts made of the pieces those forms are made of, in any order and length.
    const QStringList pieces{"0",
                             "1",
                             "2",
                             "9",
                             "-",
                             ":",
                             " ",
                             ".",
                             "T",
                             "Z",
                             "\t",
                             "+",
                             QString::fromUtf8("\u00a0"),
                             QString::fromUtf8("\u00e9"),
                             QString::fromUtf8("\u3000"),
                             "2024-07-01",
                             " 10:30:15.250"};
    // The seed is fixed, so every run makes the same texts and a failure can be repeated.
    QRandomGenerator random(61);
    for (int i = 0; i < 3000; ++i) {
        QString text;
        // bounded(12) gives 0 to 11, so the empty text can occur too.
        const int count = int(random.bounded(12));
        for (int piece = 0; piece < count; ++piece)
            text += pieces[int(random.bounded(pieces.size()))];
        expectTextReadsAgree<QDateTime>(text);
        expectTextReadsAgree<DayDate>(text);
        expectTextReadsAgree<TaskType>(text);
    }
}

TEST(ColumnCodecTest, BooleansAreZeroOrOne) {
    EXPECT_EQ(ColumnCodec<bool>::encode(true), DatabaseValue(1));
    EXPECT_EQ(ColumnCodec<bool>::encode(false), DatabaseValue(0));
    EXPECT_EQ(readOptional<bool>(DatabaseValue(1)), true);
    EXPECT_EQ(readOptional<bool>(DatabaseValue(0)), false);
    // Any other integer is refused instead of counting as true.
    EXPECT_THROW(readOptional<bool>(DatabaseValue(2)), RowDecodingError);
    EXPECT_THROW(readOptional<bool>(DatabaseValue("true")), RowDecodingError);
}

TEST(ColumnCodecTest, NumbersKeepTheirForm) {
    EXPECT_EQ(readOptional<double>(DatabaseValue(0.25)), 0.25);
    EXPECT_EQ(readOptional<double>(DatabaseValue(qint64(1))), 1.0);
    // A real without a fraction may be read as an integer, but 3.5 must throw, since rounding
    // would lose data silently.
    EXPECT_EQ(readOptional<qint64>(DatabaseValue(3.0)), 3);
    EXPECT_THROW(readOptional<qint64>(DatabaseValue(3.5)), RowDecodingError);
    // 2 to the power of 40 fits the stored 64-bit integer but not a 32-bit int, and must be
    // refused instead of cut off.
    EXPECT_THROW(readOptional<int>(DatabaseValue(qint64(1) << 40)), RowDecodingError);
}

TEST(ColumnCodecTest, RequiredColumnsRefuseNullAndMissingColumnsAndNameThem) {
    try {
        withStored(DatabaseValue(),
                   [](const Row& row) { return RowColumns::required<QString>(row, u"value"); });
        // FAIL returns from the test and is reached only when the read did not throw.
        FAIL();
    } catch (const RowDecodingError& error) {
        EXPECT_EQ(error.column(), QStringLiteral("value"));
    }
    try {
        // Even an optional read needs the column to be in the row: null is a value, a missing
        // column is an error in the statement.
        withStored(DatabaseValue("x"),
                   [](const Row& row) { return RowColumns::optional<QString>(row, u"other"); });
        FAIL();
    } catch (const RowDecodingError& error) {
        EXPECT_EQ(error.column(), QStringLiteral("other"));
    }
}

TEST(ColumnCodecTest, JsonColumnsAreWrittenWithSortedKeysAndReadBack) {
    // Element order is kept, "b" before "a", and the lookup by "IDS" finds "ids". An absent
    // optional becomes SQL NULL, not the JSON text "null".
    RowValues values;
    values.setJson(QStringLiteral("ids"), std::vector<QString>{QStringLiteral("b"), QStringLiteral("a")});
    values.setJson(QStringLiteral("none"), std::optional<std::vector<QString>>());
    EXPECT_EQ(values.value(u"IDS"), DatabaseValue(R"(["b","a"])"));
    EXPECT_EQ(values.value(u"none"), DatabaseValue());
    // The expected vector stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(withStored(DatabaseValue(R"(["x","y"])"),
                         [](const Row& row) {
                             return RowColumns::requiredJson<std::vector<QString>>(row, u"value");
                         }),
              (std::vector<QString>{QStringLiteral("x"), QStringLiteral("y")}));
    // The empty list, read without the parser, only from the exact text "[]".
    for (const auto& [stored, expected] : std::vector<std::pair<DatabaseValue, std::vector<QString>>>{
             {DatabaseValue("[]"), {}},
             {DatabaseValue(R"(["a"])"), {QStringLiteral("a")}},
             {DatabaseValue(QByteArray("[]")), {}}}) {
        SCOPED_TRACE(stored.debugDescription().toStdString());
        EXPECT_EQ(withStored(stored,
                             [](const Row& row) {
                                 return RowColumns::requiredJson<std::vector<QString>>(row, u"value");
                             }),
                  expected);
    }
    // The text begins with a complete empty list, so a check of the first two characters alone
    // would wrongly accept it.
    EXPECT_THROW(withStored(DatabaseValue("[] x"),
                            [](const Row& row) {
                                return RowColumns::requiredJson<std::vector<QString>>(row, u"value");
                            }),
                 RowDecodingError);
    EXPECT_THROW(withStored(DatabaseValue("[1,"),
                            [](const Row& row) {
                                return RowColumns::requiredJson<std::vector<QString>>(row, u"value");
                            }),
                 RowDecodingError);
}

} // namespace
} // namespace vorlenk
