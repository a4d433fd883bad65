#pragma once

#include <QAccessibleObject>

namespace vorlenk {

// The program as a screen reader walks it: its windows, as the toolkit lists them, and also the open
// popup menus (the menu bar's, a context menu), which the toolkit leaves out of the application's
// children. A reader that walks down from the application, or up from the highlighted entry of an open
// menu, reaches that menu and its entries. Main thread only.
class AccessibleApplication : public QAccessibleApplication {
public:
    // Makes the application's accessible object this one; call before anything asks for it (before the
    // event loop runs), as the toolkit keeps the first one made.
    static void install();

    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* child(int index) const override;

private:
    QList<QAccessibleInterface*> children() const;
};

} // namespace vorlenk
