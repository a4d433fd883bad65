/*
 * Holds the path flags and signals changes after storing them, so handlers read the new value.
 * Cost is derived from two flags, so their setters compare it before and after.
 */
#include "Platform/Network/NetworkPathStore.h"

namespace vorlenk {

NetworkPathStore::NetworkPathStore(bool isExpensive, bool isConstrained, QObject* parent)
    : QObject(parent), isExpensive_(isExpensive), isConstrained_(isConstrained) {}

void NetworkPathStore::setIsExpensive(bool value) {
    if (value == isExpensive_) {
        return;
    }
    // Taken before the assignment: if the path is already constrained, turning expensive on leaves
    // isCostly() true and emits only isExpensiveChanged.
    const bool wasCostly = isCostly();
    isExpensive_ = value;
    emit isExpensiveChanged();
    if (isCostly() != wasCostly) {
        emit isCostlyChanged();
    }
}

void NetworkPathStore::setIsConstrained(bool value) {
    if (value == isConstrained_) {
        return;
    }
    const bool wasCostly = isCostly();
    isConstrained_ = value;
    emit isConstrainedChanged();
    if (isCostly() != wasCostly) {
        emit isCostlyChanged();
    }
}

void NetworkPathStore::setIsSatisfied(bool value) {
    if (value == isSatisfied_) {
        return;
    }
    isSatisfied_ = value;
    emit isSatisfiedChanged();
}

} // namespace vorlenk

#include "moc_NetworkPathStore.cpp"
