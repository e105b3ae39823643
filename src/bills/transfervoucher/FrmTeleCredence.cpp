// The transfer-voucher window: start-up, the template list, the template
// panel, the printer-type list and the "建设银行" layouts. The entry handlers
// are in FrmTeleCredenceEntry.cpp, the control table in
// FrmTeleCredenceControls.cpp.
#include "bills/transfervoucher/FrmTeleCredence.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/PostInput.h"
#include "bills/common/PreviewLines.h"
#include "bills/common/QueryLists.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "bills/transfervoucher/TeleCredencePrintCommand.h"
#include "bills/transfervoucher/TeleCredencePrintPaths.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Settings.h"


FrmTeleCredence::FrmTeleCredence(QWidget* parent) : VbForm(parent)
{
    engine_ = std::make_unique<TemplateEngine>(TeleCredenceKind(), Settings::ProgramDir());
    // The list keeps its design text while no template is in use. The number
    // shown keeps its value after a renumbering until the template is loaded
    // again; a new template leaves the printer list and the preview as they
    // are, and a deletion the preview's font sizes (until the next switch or
    // start-up).
    templateActions_ = std::make_unique<TemplateActions>(
        *this, *engine_, TemplateControlNames{.templateList = "Cmb_TelCredence", .billNumberBox = "Txt_CheckCode"},
        TemplateActionRules{.clearListAtOpen = false,
                            .applyFontSizes = [this] { applyTemplateFontSizes(); },
                            .fontsAfterDelete = false,
                            .templateLoaded = [this] { previewLines_->Refresh(); }});
    buildWindow();
    previewLines_ =
        std::make_unique<PreviewLines>(*this, previewFieldControls(), TeleCredenceUprightPath(), *engine_);
    connectHandlers();
    Form_Load();
    adjuster_ = std::make_unique<TeleCredenceAdjuster>(*this);
    TeleCredencePrintCommand::Attach(*this);
}

FrmTeleCredence::~FrmTeleCredence() = default;

void FrmTeleCredence::connectHandlers()
{
    auto combo = [this](const char* name) { return control<VbComboBox>(name); };
    auto button = [this](const char* name) { return control<VbCommandButton>(name); };

    connect(combo("Cmb_TelCredence"), &VbComboBox::Click, this, &FrmTeleCredence::Cmb_TelCredence_Click);
    connect(combo("Com_Printer"), &VbComboBox::Click, this, &FrmTeleCredence::Com_Printer_Click);
    connect(button("Cmd_JS"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_JS_Click);
    connect(button("Cmd_Quit"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_Quit_Click);
    connect(button("Img_Print"), &VbCommandButton::Click, this, &FrmTeleCredence::Img_Print_Click);
    connect(button("Img_Print"), &VbCommandButton::MouseMove, this, &FrmTeleCredence::Img_Print_MouseMove);

    connect(button("Cmd_newCheck"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_newCheck_Click);
    connect(button("Cmd_NewAdd"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_NewAdd_Click);
    connect(button("Cmd_NewClose"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_NewClose_Click);
    connect(button("CmdSave"), &VbCommandButton::Click, this, &FrmTeleCredence::CmdSave_Click);
    connect(button("Cmd_Del"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_Del_Click);

    connect(combo("Cmb_RemitterFullName"), &VbComboBox::Change, this, &FrmTeleCredence::Cmb_RemitterFullName_Change);
    connect(combo("Cmb_RemitterFullName"), &VbComboBox::Click, this, &FrmTeleCredence::Cmb_RemitterFullName_Click);
    connect(combo("Cmb_RemitterAccount"), &VbComboBox::Change, this, &FrmTeleCredence::Cmb_RemitterAccount_Change);
    connect(combo("Cmb_RemitterAccount"), &VbComboBox::Click, this, &FrmTeleCredence::Cmb_RemitterAccount_Click);
    connect(combo("Cmb_CheckTakerFullName"), &VbComboBox::Change, this,
            &FrmTeleCredence::Cmb_CheckTakerFullName_Change);
    connect(combo("Cmb_CheckTakerFullName"), &VbComboBox::Click, this,
            &FrmTeleCredence::Cmb_CheckTakerFullName_Click);
    connect(combo("Cmb_CheckTakerAccount"), &VbComboBox::Change, this,
            &FrmTeleCredence::Cmb_CheckTakerAccount_Change);
    connect(combo("Cmb_CheckTakerAccount"), &VbComboBox::Click, this, &FrmTeleCredence::Cmb_CheckTakerAccount_Click);
    connect(combo("Cmb_Purpose"), &VbComboBox::Change, this, &FrmTeleCredence::Cmb_Purpose_Change);
    connect(combo("Cmb_Purpose"), &VbComboBox::Click, this, &FrmTeleCredence::Cmb_Purpose_Click);
    connect(control<VbCheckBox>("ChK_Lower"), &VbCheckBox::Click, this, &FrmTeleCredence::ChK_Lower_Click);
    connect(control<VbDatePicker>("DTPicker1"), &VbDatePicker::Change, this, &FrmTeleCredence::DTPicker1_Change);
    connect(control<VbTextBox>("Txt_Money"), &VbTextBox::Change, this, &FrmTeleCredence::Txt_Money_Change);
    connect(button("Cmd_Payee"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_Payee_Click);
    connect(button("Cmd_Taker"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_Taker_Click);
    connect(button("Cmd_Purpose"), &VbCommandButton::Click, this, &FrmTeleCredence::Cmd_Purpose_Click);

    // The position adjuster's events: passed on as the window's signals.
    ConnectPreviewClicks(*this, previewFieldControls(), this, [this](const QString& name) { emit PreviewClick(name); },
                         [this](const QString& name) { emit PreviewDblClick(name); });
    connect(picture_, &VbPictureBox::Click, this, &FrmTeleCredence::PictureClick);
    connect(picture_, &VbPictureBox::DblClick, this, &FrmTeleCredence::PictureDblClick);
    connect(postInputMoney_, &PostInput::Click, this, &FrmTeleCredence::PostInputMoneyClick);
}

// ---------------------------------------------------------------- start-up

void FrmTeleCredence::Form_Load()
{
    // Today in the date picker (the picker shows it from the start) and the
    // date captions in figures, as the ticked "日期小写" asks.
    writeDateCaptions();

    // The template list and the template in use.
    templateActions_->Open();

    // Both name lists hold every distinct full name of the account book; each
    // account list the accounts of the name its list shows (none at start-up).
    FillPartyLists({{control<VbComboBox>("Cmb_RemitterFullName"), control<VbComboBox>("Cmb_RemitterAccount")},
                    {control<VbComboBox>("Cmb_CheckTakerFullName"), control<VbComboBox>("Cmb_CheckTakerAccount")}});
    auto* purposes = control<VbComboBox>("Cmb_Purpose");
    purposes->clear();
    AddQueryColumn({purposes}, QStringLiteral("select * from purpose"), QStringLiteral("用途"));
}

void FrmTeleCredence::Cmd_Quit_Click()
{
    Unload();
}

// Passing the mouse over the print button gives it the keyboard focus.
void FrmTeleCredence::Img_Print_MouseMove()
{
    control<VbCommandButton>("Img_Print")->setFocus(Qt::MouseFocusReason);
}

void FrmTeleCredence::Img_Print_Click()
{
    emit PrintRequested();
}

// --------------------------------------------------------------- templates

// The seven preview controls whose font size the template holds.
void FrmTeleCredence::applyTemplateFontSizes()
{
    static const QList<PreviewFontSize> sizes = {
        {"Txt_RemitterFullName", "汇款人全称字体大小"}, {"Txt_City", "汇出地点县字体大小"},
        {"Txt_RemitterBank", "汇出银行名称字体大小"},   {"Txt_PayeeFullName", "收款人全称字体大小"},
        {"Txt_CityIn", "汇入地点县字体大小"},           {"Txt_CheckTakerBank", "汇入银行名称字体大小"},
        {"Lbl_Money", "人民币大写字体大小"},
    };
    ApplyPreviewFontSizes(*this, sizes,
                          [this](const QString& column) { return engine_->Value(column).value_or(QVariant()); });
}

void FrmTeleCredence::Cmb_TelCredence_Click() { templateActions_->SelectTemplate(); }

void FrmTeleCredence::Com_Printer_Click() { templateActions_->ApplyPrinterType(); }

// ApplyConstructionBankDefaults: the type the printer list shows is stored;
// for the five types the button knows, their layout and picture follow.
void FrmTeleCredence::Cmd_JS_Click()
{
    const QString type = control<VbComboBox>("Com_Printer")->text();
    const TemplateResult result = engine_->ApplyPrinterDefaults(type, TeleCredenceBankLayouts());
    if (result.status == TemplateStatus::Done) {
        if (const FactoryLayout* layout = FindFactoryLayout(TeleCredenceBankLayouts(), type))
            templateActions_->ShowFeedPicture(engine_->FeedIllustration(*layout));
    }
    templateActions_->ShowResult(result);
}

// ----------------------------------------------------------- template panel

void FrmTeleCredence::Cmd_newCheck_Click() { templateActions_->OpenPanel(); }

void FrmTeleCredence::Cmd_NewAdd_Click() { templateActions_->ClearPanel(); }

void FrmTeleCredence::Cmd_NewClose_Click() { templateActions_->ClosePanel(); }

// The bank box equal to the template list's text renumbers the template in
// use; any other bank creates a template.
void FrmTeleCredence::CmdSave_Click() { templateActions_->Save(); }

void FrmTeleCredence::Cmd_Del_Click() { templateActions_->Delete(); }

// ------------------------------------------------------- what printing reads

TeleCredenceEntryTexts FrmTeleCredence::entryTexts() const
{
    auto text = [this](const char* name) { return control<VbTextBox>(name)->text(); };
    auto caption = [this](const char* name) { return control<VbLabel>(name)->caption(); };
    TeleCredenceEntryTexts t;
    t.templateKey = control<VbComboBox>("Cmb_TelCredence")->text();
    t.checkCode = text("Txt_CheckCode");
    t.date = control<VbDatePicker>("DTPicker1")->value();
    t.year = caption("Lbl_Year");
    t.month = caption("Lbl_Month");
    t.day = caption("Lbl_Day");
    t.remitterFullName = text("Txt_RemitterFullName");
    t.remitterAccount = caption("Lbl_RemitterAccount");
    t.province = text("Txt_Province");
    t.city = text("Txt_City");
    t.remitterBank = text("Txt_RemitterBank");
    t.payeeFullName = text("Txt_PayeeFullName");
    t.payeeAccount = caption("Lbl_PayeeAccount");
    t.provinceIn = text("Txt_ProvinceIn");
    t.cityIn = text("Txt_CityIn");
    t.payeeBank = text("Txt_CheckTakerBank");
    t.moneyWords = text("Lbl_Money");
    t.moneyText = text("Txt_Money");
    t.password = text("Txt_Psd");
    t.purpose = caption("Lbl_Purpose");
    return t;
}

TeleCredencePrintOptions FrmTeleCredence::printOptions() const
{
    TeleCredencePrintOptions o;
    o.general = control<VbCheckBox>("Chk_General")->value();
    o.urgency = control<VbCheckBox>("Chk_Urgency")->value();
    o.date = control<VbCheckBox>("Chk_Date")->value();
    return o;
}
