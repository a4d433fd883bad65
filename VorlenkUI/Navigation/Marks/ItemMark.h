#pragma once

#include <QObject>

namespace vorlenk {

// One row's on/off mark: a row observes only its own, so a change of the marked set re-renders only the
// rows whose mark flipped.
class ItemMark : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn NOTIFY isOnChanged)

public:
    explicit ItemMark(bool isOn, QObject* parent = nullptr) : QObject(parent), isOn_(isOn) {}

    bool isOn() const { return isOn_; }
    void setOn(bool on) {
        if (on == isOn_)
            return;
        isOn_ = on;
        emit isOnChanged();
    }

signals:
    void isOnChanged();

private:
    bool isOn_;
};

} // namespace vorlenk
