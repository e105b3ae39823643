#pragma once
// The accounts window: the one book of payer and payee accounts (table payee),
// keyed by the account number.
#include "masterdata/MasterListWindow.h"

class FrmAccount : public MasterListWindow {
    Q_OBJECT
public:
    explicit FrmAccount(QWidget* parent = nullptr);
    void showTopic() override;

protected:
    QStringList gridCells(const Recordset& rs) const override;
    void showRow(int r) override;
    QList<VbTextBox*> editBoxes() const override;
    QString emptyKeyMessage() const override;
    QString changeQuestion(const QString& typed) const override;
    QString addQuestion(const QString& typed) const override;
    void writeChange(Recordset& rs) override;
    void writeNew(Recordset& rs, const QString& storedKey) override;

private:
    QString boxText(int field) const;
    QList<VbTextBox*> boxes_; // in grid-column order
};
