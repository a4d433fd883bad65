#include "Platform/Util/IdText.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorlenk;

namespace {

// UUIDs and the texts that come near one without being one in lower case: each is its own identifier.
const QString lowerUuid = QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a04");
const std::vector<QString> identifierTexts = {
    lowerUuid,
    QStringLiteral("9F1C2D4E-0B7A-4C3E-9A51-6D2F8E7B1A04"),
    QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a0"),
    QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a045"),
    QStringLiteral("9f1c2d4e0-b7a-4c3e-9a51-6d2f8e7b1a04"),
    QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a0g"),
    QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a0-"),
    QStringLiteral("00000000-0000-0000-0000-000000000000"),
    QStringLiteral("ffffffff-ffff-ffff-ffff-ffffffffffff"),
    QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a04x"),
    QStringLiteral("9f1c2d4e"),
    QStringLiteral("abcdefghijklmno"),
    QStringLiteral("abcdefghijklmnop"),
    QStringLiteral("abcdefghijklmn\u00e9"),
    QStringLiteral("task-7"),
    QStringLiteral("a"),
    QStringLiteral("ab"),
    QStringLiteral("B"),
    QString::fromUtf8("caf\u00e9-\u4e2d\u6587"),
    QString::fromUtf8("\ufffd"),
    QString::fromUtf8("\U0001F600 smile"),
    // A leading U+FEFF is a character of the text, however many.
    QString::fromUtf8("\ufeffk1"),
    QString::fromUtf8("\ufeff"),
    QString::fromUtf8("\ufeff\ufeff9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a04"),
    QStringLiteral(""),
    QString(),
};

} // namespace

// Any text an identifier is given reads back as it was given, from text or from its UTF-8 bytes, and null
// stays apart from empty.
TEST(IdTextTest, ReadsBackAsGiven) {
    for (const QString& text : identifierTexts) {
        const std::string name = text.toStdString();
        for (const IdText& id :
             {IdText(text), IdText::fromUtf8(text.isNull() ? QByteArray() : text.toUtf8())}) {
            EXPECT_EQ(id.toString(), text) << name;
            EXPECT_EQ(id.toString().isNull(), text.isNull()) << name;
            EXPECT_EQ(id.isNull(), text.isNull()) << name;
            EXPECT_EQ(id.isEmpty(), text.isEmpty()) << name;
            EXPECT_EQ(id.toUtf8(), text.toUtf8()) << name;
            EXPECT_EQ(id.toStdString(), name);
            EXPECT_TRUE(id == text) << name;
            const IdText copied = id;
            IdText moved = IdText(id);
            EXPECT_EQ(copied, id) << name;
            EXPECT_EQ(moved, id) << name;
            moved = copied;
            EXPECT_EQ(moved.toString(), text) << name;
        }
    }
    EXPECT_TRUE(IdText(lowerUuid).isHeldInPlace());
    EXPECT_FALSE(IdText(identifierTexts[1]).isHeldInPlace());
    EXPECT_TRUE(IdText("abcdefghijklmno").isHeldInPlace());
    EXPECT_FALSE(IdText("abcdefghijklmnop").isHeldInPlace());
}

// Two texts are one identifier exactly when their characters are, however each is held; they order by
// their UTF-8 bytes, the order of ids everywhere else.
TEST(IdTextTest, ComparesHashesAndOrdersAsItsText) {
    for (const QString& a : identifierTexts) {
        for (const QString& b : identifierTexts) {
            const IdText left(a);
            const IdText right = IdText::fromUtf8(b.toUtf8());
            const std::string pair = a.toStdString() + " / " + b.toStdString();
            EXPECT_EQ(left == right, a == b) << pair;
            EXPECT_EQ(left == b, a == b) << pair;
            const std::string leftBytes = a.toStdString();
            const std::string rightBytes = b.toStdString();
            EXPECT_EQ(left < right, leftBytes < rightBytes) << pair;
            EXPECT_EQ(left > right, leftBytes > rightBytes) << pair;
            if (a == b) {
                EXPECT_EQ(qHash(left, 7), qHash(right, 7)) << pair;
            }
        }
    }
    EXPECT_TRUE(IdText("task-7") == "task-7");
    EXPECT_FALSE(IdText("task-7") == "task-8");
    // A UUID held as its bytes hashes by every one of them, under the seed: ids one digit apart anywhere
    // fall apart, and so does one id under two seeds.
    QSet<size_t> hashes{qHash(IdText(lowerUuid), 7)};
    const QString uuid = lowerUuid;
    for (qsizetype at = 0; at < uuid.size(); ++at) {
        if (uuid[at] == u'-')
            continue;
        QString other = uuid;
        other[at] = uuid[at] == u'0' ? u'1' : u'0';
        ASSERT_TRUE(IdText(other).isHeldInPlace()) << other.toStdString();
        hashes.insert(qHash(IdText(other), 7));
    }
    EXPECT_EQ(hashes.size(), 33);
    EXPECT_NE(qHash(IdText(lowerUuid), 7), qHash(IdText(lowerUuid), 8));
}

// A copy of an out-of-line text shares its bytes, and the text read again is a copy of its own.
TEST(IdTextTest, CopiesShareTheirBytes) {
    const IdText id = IdText::fromUtf8("bench-project-19-of-a-workspace");
    const IdText copy = id;
    EXPECT_TRUE(copy.isSharedWith(id));
    EXPECT_FALSE(IdText(id.toString()).isSharedWith(id));
    EXPECT_TRUE(IdText(lowerUuid).isSharedWith(IdText(lowerUuid)));
}
