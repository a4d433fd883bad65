#pragma once

#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A project's progress ring in a task list, painted by the design system's project ring in the accent
// colour. Main thread only.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class ProjectRingItem : public vorlenk::IconPictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProjectRing)
    Q_PROPERTY(double completion READ completion WRITE setCompletion NOTIFY changed)
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

public:
    explicit ProjectRingItem(QQuickItem* parent = nullptr);

    double completion() const { return completion_; }
    void setCompletion(double completion);
    bool completed() const { return completed_; }
    void setCompleted(bool completed);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    bool dark() const { return dark_; }
    void setDark(bool dark);

signals:
    void changed();

protected:
    PaintedIcon icon() const override;

private:
    void follow();

    double completion_ = 0;
    bool completed_ = false;
    QColor ink_{Qt::black};
    bool dark_ = false;
};

} // namespace vorlenk
