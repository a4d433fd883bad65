#pragma once

#include <QObject>
#include <cmath>

namespace vorlenk {

// How far an opening editor has revealed itself (0 closed, 1 open) and whether the reveal stopped.
// Moves of 0.0005 or less are ignored unless they land exactly on 0 or 1.
class RevealClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(double openness READ openness NOTIFY opennessChanged)
    Q_PROPERTY(bool landed READ landed NOTIFY landedChanged)

public:
    using QObject::QObject;

    double openness() const { return openness_; }
    void setOpenness(double value) {
        if (value == openness_ || (std::abs(value - openness_) <= 0.0005 && value != 0 && value != 1))
            return;
        openness_ = value;
        emit opennessChanged();
    }
    bool landed() const { return landed_; }
    void setLanded(bool landed) {
        if (landed == landed_)
            return;
        landed_ = landed;
        emit landedChanged();
    }

signals:
    void opennessChanged();
    void landedChanged();

private:
    double openness_ = 0;
    bool landed_ = false;
};

} // namespace vorlenk
