/*
 * Checks that a task drag survives the trip through JSON and QMimeData unchanged, and that
 * malformed data yields no payload. A payload is written as JSON for this program's own reader and
 * as plain text with one title per line; load() reads it back from the QMimeData and fromJson()
 * from the bare bytes. The card test covers how the list of titles becomes a short label and a
 * badge.
 */
#include "VorlenkUI/Sidebar/Drops/TaskDragPayload.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragCard.h"

#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {
namespace {

TaskDragPayload two() {
    return TaskDragPayload{{ID<TaskItem>("a"), ID<TaskItem>("b")},
                           std::nullopt,
                           {QStringLiteral("Call the bank"), QStringLiteral("Water plants")}};
}

TEST(TaskDragPayload, TravelsAsJsonForUsAndAsTextForEveryoneElse) {
    const TaskDragPayload payload = two();
    // With no source set the object holds just these two keys: an absent source is left out, not
    // written as null.
    EXPECT_EQ(CanonicalJson::parseObject(QByteArrayView(payload.json())).keys(),
              (QStringList{QStringLiteral("taskIds"), QStringLiteral("titles")}));
    // mimeData() hands over a raw pointer, so the caller takes ownership of it.
    const std::unique_ptr<QMimeData> data(payload.mimeData());
    EXPECT_EQ(data->text(), QStringLiteral("Call the bank\nWater plants"));
    EXPECT_EQ(TaskDragPayload::load(data.get()), payload);

    // A source travels too and tells two payloads apart.
    TaskDragPayload fromProject = payload;
    fromProject.source = ContainerKey::project(ID<Project>("p"));
    EXPECT_NE(fromProject, payload);
    EXPECT_EQ(TaskDragPayload::fromJson(fromProject.json()), fromProject);

    // No task and one title (the add button's drag); no title at all.
    const TaskDragPayload newTask{{}, std::nullopt, {QStringLiteral("New Task")}};
    EXPECT_EQ(TaskDragPayload::fromJson(newTask.json()), newTask);
    EXPECT_EQ(newTask.plainText(), QStringLiteral("New Task"));
    EXPECT_EQ(TaskDragPayload{}.plainText(), QString());
}

TEST(TaskDragPayload, ReadsOnlyWellFormedRecordsOfItsOwnType) {
    // A null source is accepted and unknown keys are ignored, but one element of the wrong type,
    // as in taskIds [1], rejects the whole record. A source string must also name a known kind of
    // container: area-x reads, shelf-3 does not.
    const struct {
        const char* json;
        bool reads;
    } cases[] = {
        {R"({"taskIds":["a"],"titles":["A"]})", true},
        {R"({"taskIds":["a"],"titles":["A"],"source":null})", true},
        {R"({"taskIds":["a"],"titles":["A"],"extra":1})", true},
        {R"({"taskIds":["a"],"titles":["A"],"source":"area-x"})", true},
        {R"({"taskIds":["a"]})", false},
        {R"({"taskIds":[1],"titles":["A"]})", false},
        {R"({"taskIds":"a","titles":["A"]})", false},
        {R"({"taskIds":["a"],"titles":["A"],"source":"shelf-3"})", false},
        {R"({"taskIds":["a"],"titles":["A"],"source":3})", false},
        {R"([1,2])", false},
        {"not json", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskDragPayload::fromJson(QByteArrayView(c.json)).has_value(), c.reads) << c.json;

    // Plain text alone, as another program offers it, is no payload.
    QMimeData text;
    text.setText(QStringLiteral("Call the bank"));
    EXPECT_FALSE(TaskDragPayload::load(&text));
    // Null is valid input here and gives no payload.
    EXPECT_FALSE(TaskDragPayload::load(nullptr));
}

TEST(TaskDragCard, ShowsTheFirstTitleCutToFortyAndCountsTheRest) {
    const QString forty(40, u'x');
    // One character over the limit: 39 are kept and the ellipsis makes forty again, while a title
    // of exactly forty stays whole.
    const QString fortyOne(41, u'y');
    const struct {
        QStringList titles;
        QString title;
        // Counts the titles after the first, so three give +2; with one title or none it is empty.
        QString badge;
    } cases[] = {
        {{}, QString(), QString()},
        {{QStringLiteral("Call the bank")}, QStringLiteral("Call the bank"), QString()},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         QStringLiteral("A"),
         QStringLiteral("+2")},
        {{forty}, forty, QString()},
        {{fortyOne}, QString(39, u'y') + QChar(0x2026), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskDragCard::title(c.titles), c.title) << c.titles.join(u',').toStdString();
        EXPECT_EQ(TaskDragCard::badge(c.titles), c.badge) << c.titles.join(u',').toStdString();
    }
}

} // namespace
} // namespace vorlenk::test
