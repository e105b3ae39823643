// The transfer-voucher window: start-up, the template list, the template
// panel, the printer-type list and the "建设银行" layouts. The entry handlers
// are in FrmTeleCredenceEntry.cpp, the control table in
// FrmTeleCredenceControls.cpp.
#include "bills/transfervoucher/FrmTeleCredence.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/TeleCredenceAdjuster.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "bills/transfervoucher/TeleCredencePrintCommand.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"


FrmTeleCredence::FrmTeleCredence(QWidget* parent) : VbForm(parent)
{
    engine_ = std::make_unique<TemplateEngine>(TeleCredenceKind(), Settings::ProgramDir());
    buildWindow();
    connectHandlers();
    Form_Load();
    adjuster_ = std::make_unique<TeleCredenceAdjuster>(*this);
    TeleCredencePrintCommand::Attach(*this);
}

FrmTeleCredence::~FrmTeleCredence() = default;

void FrmTeleCredence::reportReadError(const DbError& error)
{
    MsgBox(QStringLiteral("查询错误：") + error.description(), MsgButtons::OkOnly, MsgIcon::None, AppTitle());
}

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
    const TemplateResult opened = engine_->Open();
    auto* list = control<VbComboBox>("Cmb_TelCredence");
    if (opened.keys) {
        for (const QString& key : *opened.keys)
            list->addItem(key);
    }
    if (engine_->HasCurrent()) {
        LoadCurrentTemplate();
        applyTemplateFontSizes();
    }
    ShowTemplateMessages(TeleCredenceKind(), opened);

    fillNameLists();
    auto* purposes = control<VbComboBox>("Cmb_Purpose");
    purposes->clear();
    std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select * from purpose"));
    if (!rs)
        return;
    try {
        for (; !rs->eof(); rs->moveNext())
            purposes->addItem(rs->text(QStringLiteral("用途")));
    } catch (const DbError& error) {
        reportReadError(error);
    }
    rs->close();
}

// Both name lists hold every distinct full name of the account book; each
// account list the accounts of the name its list shows (none at start-up).
void FrmTeleCredence::fillNameLists()
{
    auto* remitters = control<VbComboBox>("Cmb_RemitterFullName");
    auto* payees = control<VbComboBox>("Cmb_CheckTakerFullName");
    for (VbComboBox* combo : {remitters, control<VbComboBox>("Cmb_RemitterAccount"), payees,
                              control<VbComboBox>("Cmb_CheckTakerAccount")})
        combo->clear();
    if (std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select distinct 收款人全称 from payee"))) {
        try {
            for (; !rs->eof(); rs->moveNext()) {
                const QString name = rs->text(QStringLiteral("收款人全称"));
                remitters->addItem(name);
                payees->addItem(name);
            }
        } catch (const DbError& error) {
            reportReadError(error);
        }
        rs->close();
    }
    fillAccountList(control<VbComboBox>("Cmb_RemitterAccount"), remitters->text());
    fillAccountList(control<VbComboBox>("Cmb_CheckTakerAccount"), payees->text());
}

void FrmTeleCredence::fillAccountList(VbComboBox* accounts, const QString& name)
{
    accounts->clear();
    std::unique_ptr<Recordset> rs = RunSql(QStringLiteral("select * from payee where 收款人全称= ?"), {name});
    if (!rs)
        return;
    try {
        for (; !rs->eof(); rs->moveNext())
            accounts->addItem(rs->text(QStringLiteral("收款人帐号")));
    } catch (const DbError& error) {
        reportReadError(error);
    }
    rs->close();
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

void FrmTeleCredence::LoadCurrentTemplate()
{
    const std::optional<CurrentTemplate> current = engine_->Current();
    if (!current)
        return;
    control<VbComboBox>("Cmb_TelCredence")->setText(current->key);
    control<VbComboBox>("Com_Printer")->setText(current->printerType);
    showFeedIllustration(current->illustration);
    control<VbTextBox>("Txt_CheckCode")->setText(current->nextBillNumber);
}

void FrmTeleCredence::fillTemplatePanel()
{
    const std::optional<CurrentTemplate> current = engine_->Current();
    if (!current)
        return;
    control<VbTextBox>("Txt_NewCheck")->setText(current->key);
    control<VbTextBox>("Txt_StartNO")->setText(current->startNumber);
    control<VbTextBox>("Txt_Page")->setText(current->usedCount);
}

// The seven preview controls whose font size the template holds.
void FrmTeleCredence::applyTemplateFontSizes()
{
    static const std::pair<const char*, const char*> sizes[] = {
        {"Txt_RemitterFullName", "汇款人全称字体大小"}, {"Txt_City", "汇出地点县字体大小"},
        {"Txt_RemitterBank", "汇出银行名称字体大小"},   {"Txt_PayeeFullName", "收款人全称字体大小"},
        {"Txt_CityIn", "汇入地点县字体大小"},           {"Txt_CheckTakerBank", "汇入银行名称字体大小"},
        {"Lbl_Money", "人民币大写字体大小"},
    };
    for (const auto& [box, column] : sizes) {
        const std::optional<double> points = TemplateNumber(engine_->Value(QString::fromUtf8(column)).value_or(QVariant()));
        // A size of 0 or less, or none, leaves the font as it is.
        control<VbTextBox>(box)->setFontSize(points ? static_cast<float>(*points) : 0.0f);
    }
}

// A missing picture file keeps the picture shown.
void FrmTeleCredence::showFeedIllustration(const std::optional<QString>& file)
{
    if (file)
        control<VbImage>("Img_Format")->setPicture(*file);
}

void FrmTeleCredence::Cmb_TelCredence_Click()
{
    const TemplateResult result = engine_->SelectTemplate(control<VbComboBox>("Cmb_TelCredence")->text());
    if (result.status == TemplateStatus::Done && engine_->HasCurrent()) {
        LoadCurrentTemplate();
        applyTemplateFontSizes();
        fillTemplatePanel();
    }
    ShowTemplateMessages(TeleCredenceKind(), result);
}

void FrmTeleCredence::Com_Printer_Click()
{
    const QString type = control<VbComboBox>("Com_Printer")->text();
    const TemplateResult result = engine_->ApplyPrinterDefaults(type);
    if (result.status == TemplateStatus::Done)
        showFeedIllustration(engine_->FeedIllustration(type));
    ShowTemplateMessages(TeleCredenceKind(), result);
}

// ApplyConstructionBankDefaults: the type the printer list shows is stored;
// for the five types the button knows, their layout and picture follow.
void FrmTeleCredence::Cmd_JS_Click()
{
    const QString type = control<VbComboBox>("Com_Printer")->text();
    const TemplateResult result = engine_->ApplyPrinterDefaults(type, TeleCredenceBankLayouts());
    if (result.status == TemplateStatus::Done) {
        if (const FactoryLayout* layout = FindFactoryLayout(TeleCredenceBankLayouts(), type))
            showFeedIllustration(engine_->FeedIllustration(*layout));
    }
    ShowTemplateMessages(TeleCredenceKind(), result);
}

// ----------------------------------------------------------- template panel

void FrmTeleCredence::Cmd_newCheck_Click()
{
    // The panel takes the printer-type frame's place: that frame is hidden
    // too, so its list cannot be reached with the keyboard while covered.
    auto* panel = control<VbFrame>("Frame_NewCheck");
    control<VbFrame>("Frame_Print")->setVisible(false);
    panel->setVisible(true);
    panel->raise();
    if (engine_->HasCurrent())
        fillTemplatePanel();
    else
        Cmd_NewAdd_Click();
}

void FrmTeleCredence::Cmd_NewAdd_Click()
{
    control<VbTextBox>("Txt_NewCheck")->setText(QString());
    control<VbTextBox>("Txt_StartNO")->setText(TeleCredenceKind().defaultStartNumber);
    control<VbTextBox>("Txt_Page")->setText(TeleCredenceKind().defaultUsedCount);
}

void FrmTeleCredence::Cmd_NewClose_Click()
{
    control<VbFrame>("Frame_NewCheck")->setVisible(false);
    control<VbFrame>("Frame_Print")->setVisible(true);
}

// The bank box equal to the template list's text renumbers the template in
// use; any other bank creates a template.
void FrmTeleCredence::CmdSave_Click()
{
    if (control<VbTextBox>("Txt_NewCheck")->text() == control<VbComboBox>("Cmb_TelCredence")->text())
        UpdateNumbering();
    else
        CreateTemplate();
}

// The number shown keeps its value until the template is loaded again.
void FrmTeleCredence::UpdateNumbering()
{
    const TemplateKind& kind = TeleCredenceKind();
    if (MsgBox(kind.messages.confirmNumbering, MsgButtons::OkCancel, MsgIcon::Question, kind.boxTitle)
        != MsgResult::Ok)
        return;
    const TemplateResult result = engine_->UpdateNumbering(control<VbTextBox>("Txt_StartNO")->text(),
                                                           control<VbTextBox>("Txt_Page")->text());
    ShowTemplateMessages(kind, result);
}

// The new template is the one in use; the printer list and the preview keep
// what they show.
void FrmTeleCredence::CreateTemplate()
{
    auto* bankBox = control<VbTextBox>("Txt_NewCheck");
    const TemplateResult result = engine_->CreateTemplate(bankBox->text(), QString(),
                                                          control<VbTextBox>("Txt_StartNO")->text(),
                                                          control<VbTextBox>("Txt_Page")->text());
    if (result.status == TemplateStatus::Done) {
        showFeedIllustration(engine_->FeedIllustration(kDefaultPrinterFeedType));
        auto* list = control<VbComboBox>("Cmb_TelCredence");
        list->addItem(result.addedKey);
        list->setText(result.addedKey);
        if (const std::optional<CurrentTemplate> current = engine_->Current())
            control<VbTextBox>("Txt_CheckCode")->setText(current->nextBillNumber);
    }
    ShowTemplateMessages(TeleCredenceKind(), result);
    if (result.focusBankBox)
        bankBox->setFocusToBox();
}

// The preview keeps its font sizes until the next switch or start-up.
void FrmTeleCredence::Cmd_Del_Click()
{
    const TemplateKind& kind = TeleCredenceKind();
    if (MsgBox(kind.messages.confirmDelete, MsgButtons::OkCancel, MsgIcon::Question, kind.boxTitle)
        != MsgResult::Ok)
        return;
    const TemplateResult result = engine_->DeleteTemplate();
    if (result.status == TemplateStatus::Done) {
        if (result.keys) {
            auto* list = control<VbComboBox>("Cmb_TelCredence");
            list->clear();
            for (const QString& key : *result.keys)
                list->addItem(key);
        }
        if (engine_->HasCurrent()) {
            LoadCurrentTemplate();
            fillTemplatePanel();
        }
    }
    ShowTemplateMessages(kind, result);
}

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
