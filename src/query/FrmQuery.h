#pragma once
// The window "查询统计" (its entry, templates and printing are still to come).
#include "platform/forms/VbForm.h"

class FrmQuery : public VbForm {
    Q_OBJECT
public:
    explicit FrmQuery(QWidget* parent = nullptr);
};
