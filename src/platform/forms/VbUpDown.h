#pragma once
// The spinner: an up and a down arrow holding a whole-number value within a
// range. Change is raised only when the value really changes, by an arrow or
// from code. A value outside the range is never taken silently: setValue
// stops at the limit, raises nothing and returns false.
#include "platform/forms/VbControl.h"

#include <QWidget>

class QToolButton;

class VbUpDown : public QWidget, public VbControl {
    Q_OBJECT
public:
    explicit VbUpDown(QWidget* parent);

    int value() const { return value_; }
    bool setValue(int value);
    // A value outside the new range is brought to its nearer limit without Change.
    void setRange(int min, int max);
    int min() const { return min_; }
    int max() const { return max_; }
    // Values below 1 are ignored.
    void setIncrement(int increment);
    int increment() const { return increment_; }

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    void Change();

private:
    void step(int direction);
    int low() const;
    int high() const;

    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int min_ = 0;
    int max_ = 10;
    int increment_ = 1;
};
