#pragma once
// The window "编辑打印电汇/信汇凭证" (its entry, templates and printing are still to come).
#include "platform/forms/VbForm.h"

class FrmTeleCredence : public VbForm {
    Q_OBJECT
public:
    explicit FrmTeleCredence(QWidget* parent = nullptr);
};
