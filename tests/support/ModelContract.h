#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <memory>

namespace vorlenk::test {

// Qt's own checks of the item model contract, run on the whole model now and on every change it
// announces for as long as the checker lives (let it go before the model): a count that disagrees with
// an insertion or removal, a change outside the rows, a move the rows do not show, data of an unchanged
// neighbour that moved anyway. A broken contract stops the test program with Qt's message.
inline std::unique_ptr<QAbstractItemModelTester> checkContract(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(model,
                                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
}

} // namespace vorlenk::test
