#pragma once

#include <QString>
#include <Qt>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// Keys that arrive after a text field was asked for (a new task's title, a sidebar item's name, the next
// subtask's) and before it took the keyboard, which a quick typist means for that field: text and
// Backspace shape the text it opens with, and the Return or Escape among them acts once it opens, as it
// would in the field. The keys after that one are kept in order, for the field the closing key may open
// next. Nothing is taken once the field has had the keyboard. `Target` names what the field edits. Main
// thread only.
template <typename Target> class TypeAhead {
public:
    struct Key {
        int key = 0;
        QString text;

        bool operator==(const Key&) const = default;
    };
    struct Typed {
        QString text;
        // The Return or Escape that ends the edit once its field opens, if one came.
        std::optional<int> closingKey;
        // What came after the closing key: meant for the field it opens, if it opens one, and otherwise
        // for nothing (it would have gone past the field).
        std::vector<Key> after;

        bool operator==(const Typed&) const = default;
    };

    // A key-down while `target` waits for its field (none: nothing does); true when taken.
    bool take(const std::optional<Target>& target, int key, const QString& text) {
        if (!target || reached_ == target)
            return false;
        if (target_ != target) {
            target_ = target;
            typed_ = {};
        }
        if (typed_.closingKey) {
            typed_.after.push_back({key, text});
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            typed_.closingKey = key;
            return true;
        }
        if (key == Qt::Key_Backspace) {
            typed_.text.chop(1);
            return true;
        }
        if (text.isEmpty() || std::ranges::any_of(text, [](QChar c) { return !c.isPrint(); }))
            return false;
        typed_.text += text;
        return true;
    }

    // Whether keys have been typed ahead for `target`.
    bool holds(const Target& target) const { return target_ == target; }

    // The field of `target` took the keyboard: what was typed ahead for it, handed over once.
    Typed fieldFocused(const Target& target) {
        reached_ = target;
        if (target_ != target)
            return {};
        target_.reset();
        return std::exchange(typed_, Typed{});
    }

    // The field is asked for another target, or for none: what was typed for the old one is dropped.
    void targetChanged(const std::optional<Target>& target) {
        if (target_ != target) {
            target_.reset();
            typed_ = {};
        }
        if (reached_ != target)
            reached_.reset();
    }

private:
    std::optional<Target> target_;
    Typed typed_;
    std::optional<Target> reached_;
};

} // namespace vorlenk
