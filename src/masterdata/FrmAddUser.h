#pragma once
// The login-users window: lists the users of table userMin (passwords never
// shown), adds users, sets their passwords and deletes them. The built-in
// administrator can be neither added, changed nor deleted here.
#include "masterdata/MasterListWindow.h"

class FrmAddUser : public MasterListWindow {
    Q_OBJECT
public:
    explicit FrmAddUser(QWidget* parent = nullptr);
    void showTopic() override;

public slots:
    void Grid_Click() override;
    void Btn_Delete_Click() override;

protected:
    QStringList gridCells(const Recordset& rs) const override;
    QList<VbTextBox*> editBoxes() const override;
    bool refuseSave(const QString& typed) override;
    QString emptyKeyMessage() const override;
    QString changeQuestion(const QString& typed) const override;
    QString addQuestion(const QString& typed) const override;
    void writeChange(Recordset& rs) override;
    void writeNew(Recordset& rs, const QString& storedKey) override;
    bool sameKey(const QString& stored, const QString& typed) const override;

private:
    static bool isAdministrator(const QString& typed);
    VbTextBox* psw_ = nullptr;
};
