#pragma once
// The window "编辑打印支票背书" (its entry, templates and printing are still to come).
#include "platform/forms/VbForm.h"

class FrmCheckBook : public VbForm {
    Q_OBJECT
public:
    explicit FrmCheckBook(QWidget* parent = nullptr);
};
