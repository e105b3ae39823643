#pragma once
// The window "编辑打印进帐单" (its entry, templates and printing are still to come).
#include "platform/forms/VbForm.h"

class FrmReckoning : public VbForm {
    Q_OBJECT
public:
    explicit FrmReckoning(QWidget* parent = nullptr);
};
