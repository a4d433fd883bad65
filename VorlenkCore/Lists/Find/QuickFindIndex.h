#pragma once

#include "VorlenkCore/Lists/Find/QuickFindHit.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace vorlenk {

// A catalogue made ready for searching keystroke after keystroke: the searched texts of every eligible
// record folded once, back to back in one block, and each such record's hit built once. A search then
// compares folded texts directly and copies the hits it keeps. It finds exactly what `QuickFind::results`
// finds over the same catalogue, in the same order. Build one per workspace snapshot; it never changes
// afterwards, so any number of searches may share it.
class QuickFindIndex {
public:
    using Positions = std::vector<quint32>;

    explicit QuickFindIndex(const QuickFindCatalogue& catalogue);

    // The folded needle of a query, or none for a blank query, which finds nothing.
    static std::optional<QString> needle(QStringView query);

    // The records holding the folded needle, as positions in hit order.
    Positions matching(QStringView needle) const;
    // The same, among the given positions only.
    Positions matching(QStringView needle, const Positions& among) const;
    std::vector<QuickFindHit> hits(const Positions& positions) const;

    std::vector<QuickFindHit> results(QStringView query) const;

    size_t size() const { return hits_.size(); }

private:
    bool holds(quint32 position, QStringView needle) const;

    // The folded texts; record i searches [starts_[2i], starts_[2i+1]) and [starts_[2i+1], starts_[2i+2]).
    QString folded_;
    std::vector<qsizetype> starts_;
    std::vector<QuickFindHit> hits_;
};

} // namespace vorlenk
