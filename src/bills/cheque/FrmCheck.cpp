// The cheque window: start-up, the template list, the template panel and the
// printer-type list. The entry handlers are in FrmCheckEntry.cpp, the control
// table in FrmCheckControls.cpp.
#include "bills/cheque/FrmCheck.h"

#include "bills/cheque/ChequeAdjuster.h"
#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/ChequePrintPaths.h"
#include "bills/common/AdjusterPreview.h"
#include "bills/common/PostInput.h"
#include "bills/common/PreviewLines.h"
#include "bills/common/QueryLists.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateEngine.h"
#include "data/Capitals.h"
#include "data/VbNumber.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"

#include <QCloseEvent>

// The order of steps matters. The engine comes first because TemplateActions and PreviewLines hold
// it by reference. The controls are built before PreviewLines and the handlers look them up.
// Form_Load opens the template list, which calls templateLoaded, after previewLines_ is set. The
// adjuster and the print command come last, once a template may be current.
FrmCheck::FrmCheck(QWidget* parent) : VbForm(parent)
{
    // The engine reads templates of the cheque kind from the program's folder.
    engine_ = std::make_unique<TemplateEngine>(ChequeKind(), Settings::ProgramDir());
    // A new template shows at once in every control: its printer type, its
    // bill number and its font sizes; so does a renumbering in the bill number.
    templateActions_ = std::make_unique<TemplateActions>(
        *this, *engine_, TemplateControlNames{.templateList = "Cmb_CheckBank", .billNumberBox = "Txt_CheckCode"},
        TemplateActionRules{.applyFontSizes = [this] { applyTemplateFontSizes(); },
                            .fontsAfterCreate = true,
                            .templateLoaded = [this] { previewLines_->Refresh(); },
                            .createShowsPrinterType = true,
                            .renumberShowsBillNumber = true});
    buildWindow();
    // The preview lines follow the upright path's steps whatever printer type is chosen.
    previewLines_ = std::make_unique<PreviewLines>(*this, previewFieldControls(), UprightPrintPath(), *engine_);
    connectHandlers();
    Form_Load();
    adjuster_ = std::make_unique<ChequeAdjuster>(*this);
    ChequePrintCommand::Attach(*this);
}

FrmCheck::~FrmCheck() = default;

bool FrmCheck::hasCurrentTemplate() const
{
    return engine_->HasCurrent();
}

int FrmCheck::keySeparatorPosition() const
{
    return templateActions_->keySeparatorPosition();
}

// Every message box of the window has only an OK button, no icon and the cheque's box title.
void FrmCheck::message(const QString& text)
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, ChequeKind().boxTitle);
}

void FrmCheck::connectHandlers()
{
    auto combo = [this](const char* name) { return control<VbComboBox>(name); };
    auto box = [this](const char* name) { return control<VbTextBox>(name); };
    auto button = [this](const char* name) { return control<VbCommandButton>(name); };

    connect(combo("Cmb_CheckBank"), &VbComboBox::Click, this, &FrmCheck::Cmb_CheckBank_Click);
    connect(combo("Com_Printer"), &VbComboBox::Click, this, &FrmCheck::Com_Printer_Click);
    connect(button("Cmd_Quit"), &VbCommandButton::Click, this, &FrmCheck::Cmd_Quit_Click);
    // The click only emits PrintRequested; ChequePrintCommand catches it, so the window itself
    // never prints.
    connect(button("Img_Print"), &VbCommandButton::Click, this, &FrmCheck::Img_Print_Click);
    connect(button("Img_Print"), &VbCommandButton::MouseMove, this, &FrmCheck::Img_Print_MouseMove);

    connect(button("Cmd_newCheck"), &VbCommandButton::Click, this, &FrmCheck::Cmd_newCheck_Click);
    connect(button("Cmd_NewAdd"), &VbCommandButton::Click, this, &FrmCheck::Cmd_NewAdd_Click);
    connect(button("Cmd_NewClose"), &VbCommandButton::Click, this, &FrmCheck::Cmd_NewClose_Click);
    connect(button("CmdSave"), &VbCommandButton::Click, this, &FrmCheck::CmdSave_Click);
    connect(button("Cmd_Del"), &VbCommandButton::Click, this, &FrmCheck::Cmd_Del_Click);
    connect(box("Txt_Page"), &VbTextBox::Change, this, &FrmCheck::Txt_Page_Change);

    // Each entry list reacts both to typing (Change) and to picking an item (Click).
    connect(combo("Cmb_Payee"), &VbComboBox::Change, this, &FrmCheck::Cmb_Payee_Change);
    connect(combo("Cmb_Payee"), &VbComboBox::Click, this, &FrmCheck::Cmb_Payee_Click);
    connect(combo("Cmb_Purpose"), &VbComboBox::Change, this, &FrmCheck::Cmb_Purpose_Change);
    connect(combo("Cmb_Purpose"), &VbComboBox::Click, this, &FrmCheck::Cmb_Purpose_Click);
    connect(combo("Cmb_BankName"), &VbComboBox::Change, this, &FrmCheck::Cmb_BankName_Change);
    connect(combo("Cmb_BankName"), &VbComboBox::Click, this, &FrmCheck::Cmb_BankName_Click);
    connect(combo("Cmb_Remitter"), &VbComboBox::Change, this, &FrmCheck::Cmb_Remitter_Change);
    connect(combo("Cmb_Remitter"), &VbComboBox::Click, this, &FrmCheck::Cmb_Remitter_Click);
    connect(button("Cmd_Payee"), &VbCommandButton::Click, this, &FrmCheck::Cmd_Payee_Click);
    connect(button("Cmd_Purpose"), &VbCommandButton::Click, this, &FrmCheck::Cmd_Purpose_Click);
    connect(box("Txt_Year"), &VbTextBox::Change, this, &FrmCheck::Txt_Year_Change);
    connect(box("Txt_Month"), &VbTextBox::Change, this, &FrmCheck::Txt_Month_Change);
    connect(box("Txt_Day"), &VbTextBox::Change, this, &FrmCheck::Txt_Day_Change);
    connect(box("Txt_AppendInfo"), &VbTextBox::Change, this, &FrmCheck::Txt_AppendInfo_Change);
    connect(box("Txt_AppendInfo1"), &VbTextBox::Change, this, &FrmCheck::Txt_AppendInfo1_Change);
    connect(box("Txt_AppendInfo2"), &VbTextBox::Change, this, &FrmCheck::Txt_AppendInfo2_Change);
    connect(box("Txt_Purpose"), &VbTextBox::Change, this, &FrmCheck::Txt_Purpose_Change);
    connect(control<VbCheckBox>("ChK_Counterfoil"), &VbCheckBox::Click, this, &FrmCheck::ChK_Counterfoil_Click);
    connect(box("Txt_Money"), &VbTextBox::Change, this, &FrmCheck::Txt_Money_Change);

    // The position adjuster's events: passed on as the window's signals.
    ConnectPreviewClicks(*this, previewFieldControls(), this, [this](const QString& name) { emit PreviewClick(name); },
                         [this](const QString& name) { emit PreviewDblClick(name); });
    // The preview picture and the money box raise the same click signals as the preview controls,
    // for the position adjuster.
    connect(picCheck_, &VbPictureBox::Click, this, &FrmCheck::PicCheckClick);
    connect(picCheck_, &VbPictureBox::DblClick, this, &FrmCheck::PicCheckDblClick);
    connect(postInputMoney_, &PostInput::Click, this, &FrmCheck::PostInputMoneyClick);
    connect(postInputMoney_, &PostInput::DblClick, this, &FrmCheck::PostInputMoneyDblClick);
}

// ---------------------------------------------------------------- start-up

void FrmCheck::Form_Load()
{
    // Today's date into the counterfoil boxes (each raises its Change), then
    // the face date in capitals.
    const QDate today = Clock::Today();
    auto* year = control<VbTextBox>("Txt_Year");
    auto* month = control<VbTextBox>("Txt_Month");
    auto* day = control<VbTextBox>("Txt_Day");
    // The year is padded on the left with zeros to four characters, so year 987 would show "0987".
    year->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
    month->setText(PadTwoDigits(QString::number(today.month())));
    day->setText(PadTwoDigits(QString::number(today.day())));
    control<VbLabel>("Lbl_Year")->setCaption(YearToUpper(year->text()));
    // The capitals are made from a local copy of the box's text, so whatever MonthDayToUpper does
    // to its argument leaves the box unchanged.
    QString monthCopy = month->text();
    control<VbLabel>("Lbl_Month")->setCaption(MonthDayToUpper(monthCopy));
    QString dayCopy = day->text();
    control<VbLabel>("Lbl_Day")->setCaption(MonthDayToUpper(dayCopy));

    // The template list and the template in use.
    templateActions_->Open();

    fillEntryLists();
}

void FrmCheck::fillEntryLists()
{
    // Each list is cleared first, so calling this again never doubles its entries.
    auto fill = [](VbComboBox* combo, const QString& sql, const QString& column, const QVariantList& params) {
        combo->clear();
        AddQueryColumn({combo}, sql, column, params);
    };
    fill(control<VbComboBox>("Cmb_Payee"), "select distinct 收款人全称 from payee", "收款人全称", {});
    fill(control<VbComboBox>("Cmb_Purpose"), "select * from purpose", "用途", {});
    fill(control<VbComboBox>("Cmb_BankName"), "select distinct 收款人开户银行 from payee", "收款人开户银行", {});
    // The remitter accounts are those whose bank equals the bank-name box's text at this moment,
    // so this query must run after the bank-name list is filled.
    fill(control<VbComboBox>("Cmb_Remitter"), "select * from payee where 收款人开户银行= ?", "收款人帐号",
         {control<VbComboBox>("Cmb_BankName")->text()});
}

void FrmCheck::Cmd_Quit_Click()
{
    Unload();
}

// Passing the mouse over the print button gives it the keyboard focus.
void FrmCheck::Img_Print_MouseMove() { control<VbCommandButton>("Img_Print")->setFocus(Qt::MouseFocusReason); }

void FrmCheck::Img_Print_Click()
{
    emit PrintRequested();
}

void FrmCheck::Form_Unload()
{
    // Closes the template engine when the window closes; closeEvent runs it before passing the
    // event to VbForm.
    engine_->Close();
}

void FrmCheck::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    VbForm::closeEvent(event);
}

// --------------------------------------------------------------- templates

void FrmCheck::applyTemplateFontSizes()
{
    auto size = [this](const QString& column) -> float {
        const std::optional<QVariant> value = engine_->Value(column);
        if (!value || value->isNull())
            return 0; // leaves the font as it is
        bool ok = false;
        const double points = value->toDouble(&ok);
        return ok ? static_cast<float>(points) : 0;
    };
    // Only the counterfoil payee box and the capitals label follow template font sizes in the
    // window; the bank name's size is set only through the adjuster.
    control<VbTextBox>("Txt_Payee")->setFontSize(size(QStringLiteral("存根收款人字体大小")));
    control<VbLabel>("Lbl_Money")->setFontSize(size(QStringLiteral("票面大写金额字体大小")));
}

// Each of these handlers passes straight on to TemplateActions, which holds the template list and
// panel rules.
void FrmCheck::Cmb_CheckBank_Click() { templateActions_->SelectTemplate(); }

void FrmCheck::Com_Printer_Click() { templateActions_->ApplyPrinterType(); }

// ----------------------------------------------------------- template panel

void FrmCheck::Cmd_newCheck_Click() { templateActions_->OpenPanel(); }

void FrmCheck::Cmd_NewAdd_Click() { templateActions_->ClearPanel(); }

void FrmCheck::Cmd_NewClose_Click() { templateActions_->ClosePanel(); }

void FrmCheck::CmdSave_Click() { templateActions_->Save(); }

void FrmCheck::Cmd_Del_Click() { templateActions_->Delete(); }

void FrmCheck::Txt_Page_Change()
{
    auto* box = control<VbTextBox>("Txt_Page");
    const QString text = box->text();
    // An empty box passes; any other text that fails IsNumeric brings the message.
    if (!text.isEmpty() && !IsNumeric(text)) {
        message(QStringLiteral("输入的年份必须是数据型数据，请重输!"));
        // Focus goes back to the box only while it can be seen and the new-template frame is
        // shown; a change made while the panel is hidden only brings the message.
        if (box->isVisibleTo(this) && control<QWidget>("Frame_NewCheck")->isVisible())
            box->setFocusToBox();
    }
}

// ------------------------------------------------------- what printing reads

ChequeEntryTexts FrmCheck::entryTexts() const
{
    auto text = [this](const char* name) { return control<VbTextBox>(name)->text(); };
    auto caption = [this](const char* name) { return control<VbLabel>(name)->caption(); };
    ChequeEntryTexts t;
    // The list's text, not its index; the print record later splits it at its first "*" into bank
    // and type.
    t.templateKey = control<VbComboBox>("Cmb_CheckBank")->text();
    t.checkCode = text("Txt_CheckCode");
    t.appendInfo[0] = text("Txt_AppendInfo");
    t.appendInfo[1] = text("Txt_AppendInfo1");
    t.appendInfo[2] = text("Txt_AppendInfo2");
    t.year = text("Txt_Year");
    t.month = text("Txt_Month");
    t.day = text("Txt_Day");
    t.counterfoilPayee = text("Txt_Payee");
    // The counterfoil amount is read from LblMoney through a text box.
    t.counterfoilMoney = text("LblMoney");
    t.counterfoilPurpose = text("Txt_Purpose");
    t.faceYear = caption("Lbl_Year");
    t.faceMonth = caption("Lbl_Month");
    t.faceDay = caption("Lbl_Day");
    t.facePayee = caption("Lbl_Payee");
    t.faceBankName = caption("Lbl_BankName");
    t.faceRemitter = caption("Lbl_Remitter");
    t.moneyWords = caption("Lbl_Money");
    t.moneyText = text("Txt_Money");
    t.facePurpose = caption("Lbl_Purpose");
    t.password = text("Txt_Psd");
    return t;
}

// The switch values are copied unchanged; printing treats only 1 as ticked.
ChequePrintOptions FrmCheck::printOptions() const
{
    auto value = [this](const char* name) { return control<VbCheckBox>(name)->value(); };
    ChequePrintOptions o;
    o.counterfoil = value("ChK_Counterfoil");
    o.counterfoilDate = value("ChK_CounterfoilDate");
    o.date = value("Chk_Date");
    o.bankName = value("Chk_BankName");
    o.account = value("Chk_Account");
    o.capitalMoney = value("Chk_CapticalMoney");
    o.lowerMoney = value("Chk_LowerMoney");
    o.sealed = value("Check_FK");
    return o;
}
