#include "Platform/Util/IdText.h"

#include <QHash>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorlenk;

// Any text an identifier is given reads back as it was given, null stays apart from empty, and the
// bytes held take no more room than the text's UTF-8 needs.
TEST(IdTextTest, ReadsBackAsGivenInTheRoomOfItsUtf8) {
    const std::vector<QString> texts = {
        QStringLiteral("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a04"),
        QStringLiteral("task-7"),
        QString::fromUtf8("caf\u00e9-\u4e2d\u6587"),
        QString::fromUtf8("\U0001F600 smile"),
        QStringLiteral(""),
        QString(),
    };
    for (const QString& text : texts) {
        const IdText id(text);
        EXPECT_EQ(id.toString(), text) << text.toStdString();
        EXPECT_EQ(id.isNull(), text.isNull()) << text.toStdString();
        EXPECT_EQ(id.isEmpty(), text.isEmpty()) << text.toStdString();
        EXPECT_EQ(id.toUtf8(), text.toUtf8()) << text.toStdString();
        EXPECT_EQ(id.toUtf8().capacity(), id.toUtf8().size()) << text.toStdString();
        EXPECT_TRUE(id == text) << text.toStdString();
        EXPECT_EQ(IdText::fromUtf8(text.toUtf8()), id) << text.toStdString();
    }
}

// Two texts are one identifier exactly when their characters are, wherever the bytes were read from; they
// order by their UTF-8 bytes, the order of ids everywhere else.
TEST(IdTextTest, ComparesHashesAndOrdersAsItsText) {
    const std::vector<QString> texts = {
        QStringLiteral("a"),         QStringLiteral("ab"),
        QStringLiteral("b"),         QStringLiteral("B"),
        QStringLiteral(""),          QString::fromUtf8("\u00e9"),
        QString::fromUtf8("\ufffd"), QString::fromUtf8("\U0001F600"),
    };
    for (const QString& a : texts) {
        for (const QString& b : texts) {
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
}

// Texts read together from one place share one stored copy; a copy shares with what it was taken from.
TEST(IdTextTest, CopiesShareTheirBytes) {
    const IdText id = IdText::fromUtf8("9f1c2d4e-0b7a-4c3e-9a51-6d2f8e7b1a04");
    const IdText copy = id;
    EXPECT_TRUE(copy.isSharedWith(id));
    EXPECT_FALSE(IdText(id.toString()).isSharedWith(id));
}
