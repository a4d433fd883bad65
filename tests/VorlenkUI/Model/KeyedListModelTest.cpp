#include "VorlenkUI/Model/KeyedListModel.h"

#include "support/ModelContract.h"
#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

struct Row {
    QString id;
    int version = 0;
    bool operator==(const Row&) const = default;
};

// A keyed model that writes down what its steps were told, as a subclass keeping buffers beside its rows
// would use them.
class Recording : public KeyedListModel {
public:
    std::vector<Row> rows;
    QStringList told;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(rows[size_t(index.row())].id) : QVariant();
    }

    void apply(const std::vector<std::pair<const char*, int>>& next) {
        std::vector<Row> wanted;
        for (const auto& [id, version] : next)
            wanted.push_back({QString::fromLatin1(id), version});
        KeyedSteps<Row> steps;
        steps.leaving = [this](const Row& row) { told << QStringLiteral("-") + row.id; };
        steps.arriving = [this](const Row& row) { told << QStringLiteral("+") + row.id; };
        steps.changed = [this](const Row& old, const Row& now) {
            told << QStringLiteral("%1 %2>%3").arg(now.id).arg(old.version).arg(now.version);
        };
        applyKeyed(rows, std::move(wanted), steps);
    }
    // Holds `from`, with nothing told yet.
    void startFrom(const std::vector<std::pair<const char*, int>>& from) {
        apply(from);
        told.clear();
    }
    QStringList ids() const {
        QStringList out;
        for (const Row& row : rows)
            out << row.id;
        return out;
    }
};

// Each step tells the subclass once, in order: removals from the bottom, then insertions and changes in
// the wanted order; a row that only moved tells nothing.
TEST(KeyedListModelTest, EveryStepTellsTheSubclassOnce) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> from, to;
        QStringList told;
        int moves;
    } cases[] = {
        {"same", {{"a", 0}, {"b", 0}}, {{"a", 0}, {"b", 0}}, {}, 0},
        {"changed in place", {{"a", 0}, {"b", 0}}, {{"a", 0}, {"b", 1}}, {"b 0>1"}, 0},
        {"moved and changed", {{"a", 0}, {"b", 0}}, {{"b", 2}, {"a", 0}}, {"b 0>2"}, 1},
        {"removed and added", {{"a", 0}, {"b", 0}, {"c", 0}}, {{"x", 0}, {"b", 0}}, {"-c", "-a", "+x"}, 0},
        {"emptied", {{"a", 0}, {"b", 0}}, {}, {"-b", "-a"}, 0},
        {"filled", {}, {{"a", 0}, {"b", 0}}, {"+a", "+b"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recording model;
        const auto contract = checkContract(&model);
        model.startFrom(c.from);
        SignalCount resets(&model, &QAbstractItemModel::modelReset);
        SignalCount moves(&model, &QAbstractItemModel::rowsMoved);
        model.apply(c.to);
        QStringList wanted;
        for (const auto& [id, version] : c.to)
            wanted << QString::fromLatin1(id);
        EXPECT_EQ(model.ids(), wanted);
        EXPECT_EQ(model.told, c.told);
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(moves.count(), c.moves);
    }
}

// New neighbours arrive as one insertion, wherever they stand, and every other step is as before: a long
// list filled or grown tells its view once, not once per row.
TEST(KeyedListModelTest, ARunOfNewRowsIsInsertedAtOnce) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> from, to;
        QList<std::pair<int, int>> inserted;
        QStringList told;
    } cases[] = {
        {"filled", {}, {{"a", 0}, {"b", 0}, {"c", 0}}, {{0, 2}}, {"+a", "+b", "+c"}},
        {"grown at the end", {{"a", 0}}, {{"a", 0}, {"b", 0}, {"c", 0}}, {{1, 2}}, {"+b", "+c"}},
        {"runs apart",
         {{"a", 0}, {"b", 0}},
         {{"x", 0}, {"y", 0}, {"a", 0}, {"z", 0}, {"b", 1}},
         {{0, 1}, {3, 3}},
         {"+x", "+y", "+z", "b 0>1"}},
        {"a run beside a move",
         {{"a", 0}, {"b", 0}},
         {{"b", 0}, {"x", 0}, {"y", 0}, {"a", 0}},
         {{1, 2}},
         {"+x", "+y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recording model;
        const auto contract = checkContract(&model);
        model.startFrom(c.from);
        QList<std::pair<int, int>> inserted;
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int last) {
                             inserted.append({first, last});
                         });
        model.apply(c.to);
        QStringList wanted;
        for (const auto& [id, version] : c.to)
            wanted << QString::fromLatin1(id);
        EXPECT_EQ(model.ids(), wanted);
        EXPECT_EQ(inserted, c.inserted);
        EXPECT_EQ(model.told, c.told);
    }
}

// A view asking for an inserted row's data while it is told of the insertion finds what the subclass
// keeps beside it already there.
TEST(KeyedListModelTest, AnArrivingRowIsInPlaceBeforeTheViewHearsOfIt) {
    Recording model;
    const auto contract = checkContract(&model);
    QStringList seen;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int) {
        seen << model.data(model.index(first), Qt::DisplayRole).toString() << model.told.last();
    });
    model.apply({{"a", 0}});
    EXPECT_EQ(seen, (QStringList{"a", "+a"}));
}

} // namespace
} // namespace vorlenk::test
