#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

// The page title that can be renamed in place: the field starts with the title and follows it when it
// changes. Return or leaving the field commits a trimmed, non-empty name that differs from the title;
// anything else puts the title back, which is the only way to cancel. A refused rename leaves the typed
// text until the title next changes. Main thread only.
class EditableWindowTitle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the title bar")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    EditableWindowTitle(QString title, std::function<void(const QString&)> commit, QObject* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString text() const { return text_; }
    void setText(const QString& text);

    // Return.
    Q_INVOKABLE void submit() { commitIfChanged(); }
    // The field gained or lost the keyboard; only losing it commits.
    Q_INVOKABLE void setFocused(bool focused);
    void commitIfChanged();

signals:
    void titleChanged();
    void textChanged();

private:
    QString title_;
    QString text_;
    bool focused_ = false;
    std::function<void(const QString&)> commit_;
};

} // namespace vorlenk
