#pragma once
// What one change of a bill form's amount box does to the window, once the
// amount rules have judged the box's text (AmountInWords).
#include "bills/common/AmountInWords.h"

#include <QString>

#include <functional>

class PostInput;
class VbTextBox;

// Applies the view: the box's length limit, the words (through showWords),
// the amount in the digit-box control; then a refusal's message (OK only,
// boxTitle), the focus back in the box and the box emptied where the view
// asks for it (emptying runs the box's change handling again).
void ShowAmountView(const AmountView& view, VbTextBox& box, PostInput& figures,
                    const std::function<void(const QString&)>& showWords, const QString& boxTitle);
