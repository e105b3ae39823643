/*
 * Applies one AmountView to the amount box, the words and the digit-box control, and only then
 * shows a refusal's message; the focus and the emptying come after the message box.
 */
#include "bills/common/AmountBox.h"

#include "bills/common/PostInput.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"

void ShowAmountView(const AmountView& view, VbTextBox& box, PostInput& figures,
                    const std::function<void(const QString&)>& showWords, const QString& boxTitle)
{
    if (view.maxLength)
        box.setMaxLength(*view.maxLength);
    if (view.words)
        showWords(*view.words);
    // clearFigures wins over a figures value.
    if (view.clearFigures)
        figures.clear();
    else if (view.figures)
        figures.setAmount(*view.figures);
    if (view.message.isEmpty())
        return;
    MsgBox(view.message, MsgButtons::OkOnly, MsgIcon::None, boxTitle);
    if (view.focusBox)
        box.setFocusToBox();
    if (view.emptyBox)
        box.setText(QString());
}
