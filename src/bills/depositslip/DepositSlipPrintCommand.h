#pragma once
// The deposit slip's print command (the print button's Img_Print_Click,
// PrintDepositSlip): the shared command order of RunBillPrint with the
// deposit slip's texts, paths, entries and ReckoningInfo row.
// - Refused before anything else: an amount the amount rules refuse, the left
//   date (通用二 with ChK_LeftDate ticked) and the right date (Chk_Date
//   ticked) when their boxes form no calendar date.
// - The row in ReckoningInfo: 开户银行 (the template list's text), 类型
//   ("通用进帐单二" or "通用进帐单一"), 日期 (the right copy's date boxes
//   joined), the right copy's names, accounts and banks as the preview shows
//   them, 金额 (0 for an empty box), 票据种类, 票据张数, 号码, 备注, 操作员 =
//   CurrentUser.
// Boxes are titled "澄川票据打印"; the job is named "进帐单".

class FrmReckoning;

// Runs the print command once on the window as it stands.
void PrintDepositSlip(FrmReckoning& window);
