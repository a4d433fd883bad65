#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// What the alert time's hour field takes: an hour of the day in the region's clock ("3 PM", "15") and
// the beginnings of one while it is typed; any other key is refused. A field left half typed shows the
// stored hour again, so the field never shows an hour the setting does not hold.
class AlertHourValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    // The hour the setting holds, shown again when the field is left with no hour in it.
    Q_PROPERTY(int storedHour READ storedHour WRITE setStoredHour NOTIFY storedHourChanged)

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

    int storedHour() const { return storedHour_; }
    void setStoredHour(int hour);

signals:
    void storedHourChanged();

private:
    int storedHour_ = 9;
};

} // namespace vorlenk
