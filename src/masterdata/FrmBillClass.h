#pragma once
// The bill-kinds window: the bill kinds listed on deposit slips (table BillClass).
#include "masterdata/MasterListWindow.h"

class FrmBillClass : public MasterListWindow {
    Q_OBJECT
public:
    explicit FrmBillClass(QWidget* parent = nullptr);
    void showTopic() override;

protected:
    bool refuseSave(const QString& typed) override;
    QString emptyKeyMessage() const override;
    QString changeQuestion(const QString& typed) const override;
    QString addQuestion(const QString& typed) const override;
};
