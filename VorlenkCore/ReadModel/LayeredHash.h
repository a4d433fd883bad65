#pragma once

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace vorlenk {

// A hash table that each newer version shares with the one it came from: most entries sit in an immutable
// base that versions share, and a version holds only its own changes to that base, in a small layer of its
// own. Copying a version copies its layer alone, and nothing ever writes to a base once it is shared, so
// versions made one after another may be read from several threads at once. A value that reads empty (a
// null pointer, an empty list) counts as absent. When a layer outgrows its share of the base, the two are
// merged into a new base, so a look-up never costs more than two hash probes.
template <class Key, class T> class LayeredHash {
public:
    using Table = QHash<Key, T>;

    LayeredHash() : base_(std::make_shared<const Table>()) {}
    explicit LayeredHash(Table table) {
        for (auto it = table.begin(); it != table.end();)
            it = isEmptyValue(*it) ? table.erase(it) : std::next(it);
        size_ = table.size();
        base_ = std::make_shared<const Table>(std::move(table));
    }

    // The value under the key, null when absent.
    const T* find(const Key& key) const {
        if (const auto it = layer_.constFind(key); it != layer_.cend())
            return isEmptyValue(*it) ? nullptr : &*it;
        const auto it = base_->constFind(key);
        return it == base_->cend() ? nullptr : &*it;
    }
    bool contains(const Key& key) const { return find(key) != nullptr; }
    // A copy of the value, empty when absent.
    T value(const Key& key) const {
        const T* found = find(key);
        return found ? *found : T{};
    }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    // Every entry once, in no particular order.
    template <class Visit> void forEach(Visit&& visit) const {
        for (auto it = base_->cbegin(); it != base_->cend(); ++it) {
            if (!layer_.contains(it.key()))
                visit(it.key(), *it);
        }
        for (auto it = layer_.cbegin(); it != layer_.cend(); ++it) {
            if (!isEmptyValue(*it))
                visit(it.key(), *it);
        }
    }

    // Puts the value under the key in this version alone; an empty value removes the entry.
    void set(const Key& key, T value) {
        const bool had = contains(key);
        const bool has = !isEmptyValue(value);
        if (!has && !base_->contains(key))
            layer_.remove(key);
        else
            layer_.insert(key, std::move(value));
        size_ += qsizetype(has) - qsizetype(had);
        if (layer_.size() > std::max<qsizetype>(minimumLayer, base_->size() / 16))
            merge();
    }
    void remove(const Key& key) { set(key, T{}); }

    // Whether the two versions share their base; for tests of the sharing itself.
    bool sharesBaseWith(const LayeredHash& other) const { return base_ == other.base_; }

    friend bool operator==(const LayeredHash& a, const LayeredHash& b) {
        if (a.size_ != b.size_)
            return false;
        bool same = true;
        a.forEach([&](const Key& key, const T& value) {
            if (same) {
                const T* other = b.find(key);
                same = other && *other == value;
            }
        });
        return same;
    }

private:
    // Below this many changes a layer is never merged, so small tables do not merge at every change.
    static constexpr qsizetype minimumLayer = 256;

    static bool isEmptyValue(const T& value) {
        if constexpr (std::is_pointer_v<T>)
            return value == nullptr;
        else
            return value.empty();
    }

    // A new base with the layer applied; the old base stays as it is for the versions that read it.
    void merge() {
        Table merged = *base_;
        for (auto it = layer_.cbegin(); it != layer_.cend(); ++it) {
            if (isEmptyValue(*it))
                merged.remove(it.key());
            else
                merged.insert(it.key(), *it);
        }
        base_ = std::make_shared<const Table>(std::move(merged));
        layer_.clear();
    }

    std::shared_ptr<const Table> base_;
    Table layer_;
    qsizetype size_ = 0;
};

} // namespace vorlenk
