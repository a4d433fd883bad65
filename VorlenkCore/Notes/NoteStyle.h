/*
 * Packs inline styles into a one-byte set with constexpr set operations, equality and a hash, so a
 * combination can be built, compared and used as a hash key by value.
 */
#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <initializer_list>

namespace vorlenk {

// The inline styles of a note span as bits of one byte. Bits without a member survive coding
// unchanged and mean nothing.
struct NoteStyle {
    // Equality and the hash use the whole byte, so bits without a member also tell two styles
    // apart.
    quint8 rawValue = 0;

    static constexpr NoteStyle bold() { return {1}; }
    static constexpr NoteStyle italic() { return {2}; }
    static constexpr NoteStyle strike() { return {4}; }
    static constexpr NoteStyle code() { return {8}; }

    static constexpr NoteStyle of(std::initializer_list<NoteStyle> members) {
        NoteStyle style;
        for (const NoteStyle member : members) {
            style.insert(member);
        }
        return style;
    }

    constexpr bool isEmpty() const { return rawValue == 0; }
    // True only if every bit of other is set: bold with code is 9, which contains code (9 & 8 =
    // 8). The empty style is contained in any style.
    constexpr bool contains(NoteStyle other) const { return (rawValue & other.rawValue) == other.rawValue; }
    constexpr bool isSubset(NoteStyle other) const { return (rawValue & other.rawValue) == rawValue; }
    constexpr bool isDisjoint(NoteStyle other) const { return (rawValue & other.rawValue) == 0; }
    // The operands are promoted to int, and braces reject narrowing, hence the cast back to
    // quint8.
    constexpr NoteStyle united(NoteStyle other) const { return {quint8(rawValue | other.rawValue)}; }
    constexpr NoteStyle intersected(NoteStyle other) const { return {quint8(rawValue & other.rawValue)}; }
    constexpr NoteStyle symmetricDifference(NoteStyle other) const {
        return {quint8(rawValue ^ other.rawValue)};
    }
    constexpr void insert(NoteStyle other) { rawValue |= other.rawValue; }
    constexpr void remove(NoteStyle other) { rawValue &= quint8(~other.rawValue); }

    bool operator==(const NoteStyle&) const = default;
};

inline size_t qHash(NoteStyle style, size_t seed = 0) {
    return qHashMulti(seed, style.rawValue);
}

} // namespace vorlenk
