#pragma once
// Turns the mouse events of one widget into Click and DblClick in the old
// order: press and release give Click; a double-click gives DblClick, and the
// release that ends it gives no further Click. A double-click event that does
// not follow a click at once (as a synthesized one may arrive alone) first
// gives the Click it implies, so the order is always Click, DblClick. Only
// watches; the widget still handles every event itself.
#include <QObject>

class QMouseEvent;
class QWidget;

class VbClickFilter : public QObject {
    Q_OBJECT
public:
    // Watches `watched`; the filter is owned by it.
    explicit VbClickFilter(QWidget* watched);

    // True when `doubleClick` is the second press of a double-click whose first
    // press and release made the click at `clickTimestamp`.
    static bool FollowsClick(bool clicked, quint64 clickTimestamp, const QMouseEvent* doubleClick);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* watched_;
    bool pressed_ = false;
    bool clicked_ = false;
    quint64 clickTimestamp_ = 0;
};
