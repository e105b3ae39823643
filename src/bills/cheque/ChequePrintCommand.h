#pragma once
// The cheque's print command (the print button's Img_Print_Click, PrintCheque).
//
// One run, in this order:
// 1. A password (Txt_Psd without the blanks around it) of more than 20
//    characters is refused with a box; nothing else happens.
// 2. "是否保存记录" (OK / Cancel, question icon); the answer is remembered.
// 3. The printer dialog. Cancel ends the command silently.
// 4. Without a current template, with a printer-and-feed type that neither
//    path serves, or with a column the chosen path will read holding no
//    number, a box says so and no page is opened.
// 5. The path prints the page (UprightPrintPath or InvertedPrintPath). A
//    failure after the page was opened abandons the job and shows a box.
// 6. Only after the document ended, and only when the answer in step 2 was
//    OK, one row goes into checkinfo (号码, 出票人帐号, 附加信息, 开户银行,
//    支票类型, 日期 as the date boxes joined, 票面收款人, 存根收款人, 金额 (0
//    for an empty box), 用途, 操作员 = CurrentUser). 开户银行 and 支票类型
//    are the template list's text split at its first "*" (a text without
//    one gives the whole text and an empty type). A failure to write the row
//    is told in a box; the printed page stays.
// Every box is OK-only and titled "澄川支票打印" except the question. The
// command never changes the template or the window's controls.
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
