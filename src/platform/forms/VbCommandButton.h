#pragma once
// A command button. Click on a press and release (or the keyboard); the second
// press of a double-click raises nothing more. Enter elsewhere in the window
// never presses it. MouseMove whenever the mouse moves over it.
#include "platform/forms/ButtonClickTracker.h"
#include "platform/forms/VbControl.h"

#include <QPushButton>
#include <QString>

class VbCommandButton : public QPushButton, public VbControl {
    Q_OBJECT
public:
    explicit VbCommandButton(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setToolTipText(const QString& tip) { setToolTip(tip); }

signals:
    void Click();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ButtonClickTracker clicks_;
};
