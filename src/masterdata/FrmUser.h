#pragma once
// The own-password window: shows the logged-in user, changes that user's
// password and opens the login-users window.
#include "platform/forms/VbForm.h"

#include <memory>

class Recordset;

class FrmUser : public VbForm {
    Q_OBJECT
public:
    explicit FrmUser(QWidget* parent = nullptr);
    ~FrmUser() override;

    Recordset* UserRecordset() const { return user_.get(); }

public slots:
    void Btn_Change_Click();
    void Btn_Adduser_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void openUserRecordset();
    void closeUserRecordset();

    std::unique_ptr<Recordset> user_;
};
