#pragma once

#include <QObject>

namespace vorlenk {

// What the current network path costs, as the path monitor last reported it. Lives on the main
// thread; each flag notifies only when it really changes.
class NetworkPathStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isExpensive READ isExpensive WRITE setIsExpensive NOTIFY isExpensiveChanged)
    Q_PROPERTY(bool isConstrained READ isConstrained WRITE setIsConstrained NOTIFY isConstrainedChanged)
    Q_PROPERTY(bool isCostly READ isCostly NOTIFY isCostlyChanged)
    Q_PROPERTY(bool isSatisfied READ isSatisfied WRITE setIsSatisfied NOTIFY isSatisfiedChanged)

public:
    explicit NetworkPathStore(bool isExpensive = false, bool isConstrained = false,
                              QObject* parent = nullptr);

    bool isExpensive() const { return isExpensive_; }
    bool isConstrained() const { return isConstrained_; }
    // Transfers the user limited to unmetered networks wait while this holds.
    bool isCostly() const { return isExpensive_ || isConstrained_; }

    void setIsExpensive(bool value);
    void setIsConstrained(bool value);
    // Whether the path reaches the network at all; true until the monitor says otherwise.
    bool isSatisfied() const { return isSatisfied_; }
    void setIsSatisfied(bool value);

signals:
    void isExpensiveChanged();
    void isConstrainedChanged();
    void isCostlyChanged();
    void isSatisfiedChanged();

private:
    bool isExpensive_;
    bool isConstrained_;
    bool isSatisfied_ = true;
};

} // namespace vorlenk
