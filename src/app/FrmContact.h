#pragma once
// "联系我们": who looks after this program.
#include "platform/forms/VbForm.h"

class FrmContact : public VbForm {
    Q_OBJECT
public:
    explicit FrmContact(QWidget* parent = nullptr);
};
