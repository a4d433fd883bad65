#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

namespace vorlenk {

// Names in the current locale's order, ignoring letter case: "apple", "Banana", "cherry".
class LocalizedNameOrder {
public:
    LocalizedNameOrder() : collator_(QLocale()) { collator_.setCaseSensitivity(Qt::CaseInsensitive); }

    int compare(const QString& a, const QString& b) const { return collator_.compare(a, b); }
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }

private:
    QCollator collator_;
};

} // namespace vorlenk
