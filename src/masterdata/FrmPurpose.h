#pragma once
// The purposes window: the list of payment purposes (table purpose).
#include "masterdata/MasterListWindow.h"

class FrmPurpose : public MasterListWindow {
    Q_OBJECT
public:
    explicit FrmPurpose(QWidget* parent = nullptr);
    void showTopic() override;

protected:
    QString emptyKeyMessage() const override;
    QString changeQuestion(const QString& typed) const override;
    QString addQuestion(const QString& typed) const override;
};
