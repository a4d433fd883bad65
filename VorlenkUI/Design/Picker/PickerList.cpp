#include "VorlenkUI/Design/Picker/PickerList.h"

#include "Platform/Text/TextBlanks.h"
#include "Platform/Text/TextFolding.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString PickerList::filterPlaceholder() {
    return uiText("picker.filter", "Filter");
}

PickerList::PickerList(QString label, std::vector<PickerListEntry> entries, QVariant selection, double width,
                       QObject* parent)
    : QAbstractListModel(parent), label_(std::move(label)), entries_(std::move(entries)),
      selection_(std::move(selection)), width_(width) {
    shown_ = filtered();
}

std::vector<PickerListEntry> PickerList::filtered() const {
    const QString q = trimmedSpacesAndTabs(query_).toString();
    if (q.isEmpty())
        return entries_;
    const QString folded = TextFolding::fold(q);
    std::vector<PickerListEntry> result;
    for (const PickerListEntry& entry : entries_) {
        if (!entry.isHeading && TextFolding::fold(entry.title).contains(folded)) {
            PickerListEntry flat = entry;
            flat.indent = 0;
            flat.startsGroup = false;
            result.push_back(std::move(flat));
        }
    }
    return result;
}

void PickerList::setQuery(const QString& query) {
    if (query == query_)
        return;
    beginResetModel();
    query_ = query;
    shown_ = filtered();
    highlighted_.reset();
    for (int row = 0; row < int(shown_.size()) && !highlighted_; ++row)
        if (isChoice(row))
            highlighted_ = row;
    endResetModel();
    emit queryChanged();
    emit highlightedChanged();
}

int PickerList::selectedRow() const {
    return rowOf(selection_).value_or(-1);
}

std::optional<int> PickerList::rowOf(const std::optional<QVariant>& value) const {
    if (!value)
        return std::nullopt;
    for (size_t i = 0; i < shown_.size(); ++i) {
        if (!shown_[i].isHeading && shown_[i].value == *value)
            return int(i);
    }
    return std::nullopt;
}

void PickerList::move(int step) {
    const int n = int(shown_.size());
    if (n == 0) {
        setHighlighted(std::nullopt);
        return;
    }
    std::optional<int> start = highlighted_;
    if (!start && selectedRow() >= 0)
        start = selectedRow();
    // From outside the list the first step lands on the first (or last) row.
    int row = start ? *start : (step > 0 ? -1 : n);
    // Headings are stepped over; a list of headings alone has nothing to highlight.
    for (int tries = 0; tries < n; ++tries) {
        row = ((row + step) % n + n) % n;
        if (isChoice(row)) {
            setHighlighted(row);
            return;
        }
    }
    setHighlighted(std::nullopt);
}

bool PickerList::isChoice(int row) const {
    return row >= 0 && row < int(shown_.size()) && !shown_[size_t(row)].isHeading;
}

void PickerList::accept() {
    if (highlighted_ && isChoice(*highlighted_)) {
        emit picked(shown_[size_t(*highlighted_)].value);
        return;
    }
    if (shown_.size() == 1 && isChoice(0))
        emit picked(shown_.front().value);
}

void PickerList::pick(int row) {
    if (isChoice(row))
        emit picked(shown_[size_t(row)].value);
}

void PickerList::close() {
    emit closeRequested();
}

bool PickerList::handleKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        move(-1);
        return true;
    case Qt::Key_Down:
        move(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void PickerList::hoverEnter(int row) {
    if (!isChoice(row))
        return;
    const std::optional<int> before = rowOf(hovered_);
    hovered_ = shown_[size_t(row)].value;
    if (before)
        refreshRows(*before, *before);
    refreshRows(row, row);
}

void PickerList::hoverLeave(int row) {
    if (row < 0 || row >= int(shown_.size()) || !hovered_ || *hovered_ != shown_[size_t(row)].value)
        return;
    hovered_.reset();
    refreshRows(row, row);
}

void PickerList::setHighlighted(std::optional<int> row) {
    if (row == highlighted_)
        return;
    const std::optional<int> before = highlighted_;
    highlighted_ = row;
    if (before)
        refreshRows(*before, *before);
    if (row)
        refreshRows(*row, *row);
    emit highlightedChanged();
}

void PickerList::refreshRows(int first, int last) {
    if (first < 0 || last >= int(shown_.size()))
        return;
    emit dataChanged(index(first), index(last), {FillRole});
}

int PickerList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant PickerList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(shown_.size()))
        return {};
    const PickerListEntry& entry = shown_[size_t(index.row())];
    switch (role) {
    case TitleRole:
        return entry.title;
    case ValueRole:
        return entry.value;
    case IndentRole:
        return entry.indent;
    case DotRole:
        return entry.dot.value_or(QColor(Qt::transparent));
    case HasDotRole:
        return entry.dot.has_value();
    case SeparatorAboveRole:
        return entry.startsGroup && index.row() > 0;
    case IsSelectedRole:
        return entry.value == selection_;
    case FillRole:
        if (highlighted_ == index.row())
            return 2;
        return hovered_ && *hovered_ == entry.value ? 1 : 0;
    case LeadingInsetRole:
        return 6 + 14 * entry.indent;
    case SecondaryRole:
        return entry.indent > 0;
    case SymbolRole:
        return entry.symbol;
    case IsHeadingRole:
        return entry.isHeading;
    default:
        return {};
    }
}

QHash<int, QByteArray> PickerList::roleNames() const {
    return {{TitleRole, "title"},
            {ValueRole, "value"},
            {IndentRole, "indent"},
            {DotRole, "dot"},
            {HasDotRole, "hasDot"},
            {SeparatorAboveRole, "separatorAbove"},
            {IsSelectedRole, "isSelected"},
            {FillRole, "fill"},
            {LeadingInsetRole, "leadingInset"},
            {SecondaryRole, "secondary"},
            {SymbolRole, "symbol"},
            {IsHeadingRole, "isHeading"}};
}

} // namespace vorlenk

#include "moc_PickerList.cpp"
