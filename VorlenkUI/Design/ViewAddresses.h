#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <span>
#include <string_view>

namespace vorlenk {

// Every view that another view makes by its address rather than by its type (the window's pages,
// sidebars, sheets and popovers, made the first time each shows, and the parts other views make the
// same way), read by the view's name: its file's name with a lower-case first letter. The addresses
// are written here alone, so that a view moved or renamed fails the test that reads every one of them
// rather than in a person's window. Main thread only.
class ViewAddresses : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Entry {
        std::string_view view;
        // "qrc:/qt/qml/Vorlenk/<Feature>/<File>.qml".
        std::string_view address;
    };

    explicit ViewAddresses(QObject* parent = nullptr) : QObject(parent) {}

    static std::span<const Entry> entries();
    // The named view's address; empty for a name the table does not hold.
    Q_INVOKABLE static QString address(const QString& view);
};

} // namespace vorlenk
