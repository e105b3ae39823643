#pragma once
// The cheque's print command (the print button's Img_Print_Click, PrintCheque):
// the shared command order of RunBillPrint with the cheque's texts, paths,
// entries and checkinfo row.
// - Refused before anything else: a password (Txt_Psd without the blanks
//   around it) of more than 20 characters, an amount the amount rules refuse,
//   and a printed date (counterfoil date or face date ticked) whose boxes form
//   no calendar date.
// - The row in checkinfo: 号码, 出票人帐号, 附加信息 (three lines joined),
//   开户银行 and 支票类型 (the template list's text split at its first "*"),
//   日期 (the date boxes joined), 票面收款人, 存根收款人, 金额 (0 for an empty
//   box), 用途, 操作员 = CurrentUser.
// Boxes are titled "澄川支票打印"; the job is named "支票".
//
// Wiring: the window gets its command with ChequePrintCommand::Attach(window)
// (once, e.g. at the end of FrmCheck's constructor). Attach is idempotent: a
// second call returns the command already attached, so the print never runs
// twice for one click.
#include <QObject>

class FrmCheck;

// Runs the print command once on the window as it stands.
void PrintCheque(FrmCheck& window);

// The longest cheque password the command prints.
constexpr int kMaxChequePasswordChars = 20;

class ChequePrintCommand : public QObject {
    Q_OBJECT
public:
    // The window's print command: the one already attached, or a new one (a
    // child of the window) that runs PrintCheque on every PrintRequested.
    static ChequePrintCommand* Attach(FrmCheck& window);

    // The print button's click.
    void Img_Print_Click();

private:
    explicit ChequePrintCommand(FrmCheck& window);
    FrmCheck& window_;
};
