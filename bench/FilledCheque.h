#pragma once
// The cheque the benchmarks print: a payee, purpose, bank and drawer account
// of realistic length, an amount with cents, a password and a remark.
#include "bills/cheque/FrmCheck.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbTextBox.h"

inline void FillCheque(FrmCheck& w)
{
    w.control<VbComboBox>("Cmb_Payee")->setText(QStringLiteral("北京华联建筑工程有限公司"));
    w.control<VbComboBox>("Cmb_Purpose")->setText(QStringLiteral("货款"));
    w.control<VbComboBox>("Cmb_BankName")->setText(QStringLiteral("中国建设银行北京海淀支行"));
    w.control<VbComboBox>("Cmb_Remitter")->setText(QStringLiteral("1100 1020 3040 5060"));
    w.control<VbTextBox>("Txt_Money")->setText(QStringLiteral("12345.67"));
    w.control<VbTextBox>("Txt_Psd")->setText(QStringLiteral("3719284655017733"));
    w.control<VbTextBox>("Txt_AppendInfo")->setText(QStringLiteral("合同号 HT-2024-031"));
}
