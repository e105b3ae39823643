#pragma once
// A check box with the value 0 (clear) or 1 (ticked). Click is raised whenever
// the value changes: by the operator's click or key, and when code sets a
// different value. The second press of a double-click changes nothing.
#include "platform/forms/ButtonClickTracker.h"
#include "platform/forms/VbControl.h"

#include <QCheckBox>
#include <QString>

class VbCheckBox : public QCheckBox, public VbControl {
    Q_OBJECT
public:
    explicit VbCheckBox(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int value() const { return isChecked() ? 1 : 0; }
    // Any value other than 0 ticks the box.
    void setValue(int value);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ButtonClickTracker clicks_;
};
