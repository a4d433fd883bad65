#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

// The collapsible filter of a sidebar, shared by every sidebar that has one: none while closed, a text
// (possibly empty) while open, and what the funnel button, typing, Escape, the clear button and leaving
// the field do to it. Closing always drops the text, so the host's rows are whole again. The host owns
// one, reads `filter()` for its rows and follows `changed`. Main thread only.
class SidebarFilterFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its sidebar")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString openTitle READ openTitle CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT)

public:
    explicit SidebarFilterFieldModel(QObject* parent = nullptr);

    const std::optional<QString>& filter() const { return filter_; }
    // None closes the field.
    void setFilter(std::optional<QString> text);
    bool isOpen() const { return filter_.has_value(); }
    QString text() const { return filter_.value_or(QString()); }
    QString openTitle() const;
    QString prompt() const;
    QString clearTitle() const;

    // The funnel button opens an empty field.
    Q_INVOKABLE void open();
    // Typing, while the field is open.
    Q_INVOKABLE void edit(const QString& text);
    // The clear button: a field with text empties, an empty field closes. True when the field closed
    // (and gives up the keyboard).
    Q_INVOKABLE bool clear();
    // Escape closes the field and drops any filter in one step.
    Q_INVOKABLE void escape();
    // Leaving the field closes it when nothing but white space is typed; a real filter stays.
    Q_INVOKABLE void leave();
    // Return or Down in a field with a filter typed: the host opens its first match and takes the keyboard
    // to its rows. False when there is nothing to open (no filter, or the host found no match).
    Q_INVOKABLE bool submit();
    // The host answers a submit: whether it opened a row.
    void setSubmitHandler(std::function<bool()> handler) { submitHandler_ = std::move(handler); }

signals:
    void changed();
    // A submit opened a row: the host's rows take the keyboard from the field.
    void rowsWanted();

private:
    std::optional<QString> filter_;
    std::function<bool()> submitHandler_;
};

} // namespace vorlenk
