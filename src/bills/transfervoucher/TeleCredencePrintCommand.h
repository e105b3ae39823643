#pragma once
// The transfer voucher's print command (the print button's click,
// PrintTransferVoucher): the shared command order of RunBillPrint with the
// voucher's texts, paths, entries and TelCredenceInfo row.
// - Refused before anything else: an amount the amount rules refuse.
// - The path by the stored printer type: the dot-matrix type fed crosswise
//   and the laser types upright, the other dot-matrix type and the ink-jet
//   types inverted; any other stored text is refused with a box.
// - The row in TelCredenceInfo: 开户银行 (the template list's text), 号码,
//   类型 ("普通" unless only 加急 is ticked), 日期 (the date picker's date as
//   eight figures), the names, accounts and banks of the preview, 汇出地点 and
//   汇入地点 (province and county joined), 金额 (0 for an empty box),
//   支付密码 (one "*" per character: the password itself is never stored),
//   用途, 操作员 = CurrentUser.
// Boxes are titled "澄川票据打印"; the job is named "信汇\电汇凭证".
#include "bills/common/BillPrintCommand.h"
#include "bills/transfervoucher/TeleCredenceEntryTexts.h"

#include <QObject>

class FrmTeleCredence;

// The print texts and the logged row of a voucher as the window shows it.
const BillPrintTexts& TeleCredencePrintTexts();
PrintRecord TeleCredencePrintRecord(const TeleCredenceEntryTexts& texts, const TeleCredencePrintOptions& options);

// Runs the print command once on the window as it stands.
void PrintTransferVoucher(FrmTeleCredence& window);

class TeleCredencePrintCommand : public QObject {
    Q_OBJECT
public:
    // The window's print command: the one already attached, or a new one (a
    // child of the window) that runs PrintTransferVoucher on every
    // PrintRequested.
    static TeleCredencePrintCommand* Attach(FrmTeleCredence& window);

    // The print button's click.
    void Img_Print_Click();

private:
    explicit TeleCredencePrintCommand(FrmTeleCredence& window);
    FrmTeleCredence& window_;
};
