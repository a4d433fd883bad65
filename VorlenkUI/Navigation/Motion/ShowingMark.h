#pragma once

#include <QObject>

namespace vorlenk {

// Whether one pinned page is the page on screen. Notifies only on change.
class ShowingMark : public QObject {
    Q_OBJECT

public:
    explicit ShowingMark(bool showing, QObject* parent = nullptr) : QObject(parent), isShowing_(showing) {}

    bool isShowing() const { return isShowing_; }
    void setShowing(bool showing) {
        if (isShowing_ == showing)
            return;
        isShowing_ = showing;
        emit isShowingChanged();
    }

signals:
    void isShowingChanged();

private:
    bool isShowing_;
};

} // namespace vorlenk
