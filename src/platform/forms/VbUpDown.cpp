/*
 * Builds the spinner from two auto-repeating arrow buttons stacked with no margins or spacing; a
 * click on either moves the value one increment up or down. The value, range and increment live in
 * plain fields, and low() and high() put min and max in order, so a range given backwards still
 * works. setValue, setRange and step all keep the value between low() and high(); only setValue
 * and step raise Change, and only when the value actually moves.
 */
#include "platform/forms/VbUpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows never take the keyboard focus, and the ignored size policy lets the layout split
    // the control's height evenly between them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

VbUpDown::VbUpDown(QWidget* parent) : QWidget(parent), VbControl(this)
{
    up_ = MakeArrow(this, Qt::UpArrow);
    down_ = MakeArrow(this, Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

int VbUpDown::low() const
{
    return std::min(min_, max_);
}

int VbUpDown::high() const
{
    return std::max(min_, max_);
}

// An out-of-range value still moves the stored value: 15 in a range of 0..10 stores 10, raises no
// Change and returns false.
bool VbUpDown::setValue(int value)
{
    if (value < low() || value > high()) {
        value_ = value < low() ? low() : high();
        return false;
    }
    if (value != value_) {
        value_ = value;
        emit Change();
    }
    return true;
}

void VbUpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, low(), high());
}

void VbUpDown::setIncrement(int increment)
{
    if (increment >= 1)
        increment_ = increment;
}

void VbUpDown::step(int direction)
{
    // The sum is taken in long long so that a value near INT_MAX plus the increment cannot
    // overflow before the clamp. For example, value 9, increment 5 and range 0..10 give a target
    // of 14, which is clamped to 10.
    const long long target = static_cast<long long>(value_) + direction * increment_;
    const int next = static_cast<int>(std::clamp<long long>(target, low(), high()));
    if (next == value_)
        return;
    value_ = next;
    emit Change();
}
