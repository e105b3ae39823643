/*
 * Accepts or rejects a box's edited text by the growth-only length rule, measured against the
 * length set before the edit.
 */
#include "platform/forms/MaxLengthValidator.h"

#include "platform/forms/GrowthLimit.h"

MaxLengthValidator::MaxLengthValidator(QObject* parent) : QValidator(parent) {}

QValidator::State MaxLengthValidator::validate(QString& input, int& /*position*/) const
{
    // The result is never Intermediate. With maximum 5 and present length 7, a text of 6 is
    // Acceptable and a text of 8 is Invalid.
    return GrowthAllowed(maxLength_, currentLength_, static_cast<int>(input.size())) ? Acceptable
                                                                                     : Invalid;
}
