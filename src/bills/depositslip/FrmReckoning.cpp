// The deposit-slip window: start-up, the template list, the template panel,
// the printer-type list and the print button. The entry handlers are in
// FrmReckoningEntry.cpp, the control table in FrmReckoningControls.cpp.
#include "bills/depositslip/FrmReckoning.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/PositionAdjuster.h"
#include "bills/common/PostInput.h"
#include "bills/common/PreviewLines.h"
#include "bills/common/QueryLists.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateEngine.h"
#include "bills/depositslip/DepositSlipAdjuster.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/DepositSlipPrintCommand.h"
#include "bills/depositslip/DepositSlipPrintPaths.h"
#include "data/Capitals.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"

#include <QCloseEvent>

namespace {

const QColor kTitleBlue(0, 0, 255);

// The nine preview controls whose font size the template gives, with their columns.
const QList<PreviewFontSize> kPreviewFontSizes = {
    {"Txt_RemitterFN", "左联出票人全称字体大小"},
    {"Txt_CheckTakerFN", "左联收款人全称字体大小"},
    {"Txt_RemitterFullName", "右联出票人全称字体大小"},
    {"Txt_CheckTakerFullName", "右联收款人全称字体大小"},
    {"Lbl_Money", "右联人民币大写字体大小"},
    {"Txt_RemitterB", "左联出票人开户银行字体大小"},
    {"Txt_CheckTakerB", "左联收款人开户银行字体大小"},
    {"Txt_RemitterBank", "右联出票人开户银行字体大小"},
    {"Txt_CheckTakerBank", "右联收款人开户银行字体大小"},
};

} // namespace

FrmReckoning::FrmReckoning(QWidget* parent) : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmReckoning"));
    engine_ = std::make_unique<TemplateEngine>(DepositSlipKind(), Settings::ProgramDir());
    // The bill-number box (which the right copy's number box copies into the
    // left copy) shows new numbers from the next loading of the template on;
    // a new template leaves the printer list and the preview fonts as they are.
    templateActions_ = std::make_unique<TemplateActions>(
        *this, *engine_, TemplateControlNames{.templateList = "Cmb_Reckoning", .billNumberBox = "Txt_CheckCode"},
        TemplateActionRules{.applyFontSizes = [this] { applyTemplateFontSizes(); },
                            .templateLoaded = [this] { previewLines_->Refresh(); },
                            .focusBankBoxOnEveryRefusal = true});
    buildWindow();
    previewLines_ =
        std::make_unique<PreviewLines>(*this, previewFieldControls(), DepositSlipUprightPath(), *engine_);
    connectHandlers();
    Form_Load();
    adjuster_ = std::make_unique<PositionAdjuster>(
        DepositSlipAdjusterConfig(),
        PositionAdjuster::Host{this, engine_.get(), [this] { return currentField_; },
                               [this](const QString& field) { currentField_ = field; }});
    connectAdjuster();
}

FrmReckoning::~FrmReckoning() = default;

void FrmReckoning::message(const QString& text)
{
    MsgBox(text, MsgButtons::OkOnly, MsgIcon::None, DepositSlipKind().boxTitle);
}

void FrmReckoning::connectHandlers()
{
    auto combo = [this](const char* name) { return control<VbComboBox>(name); };
    auto box = [this](const char* name) { return control<VbTextBox>(name); };
    auto button = [this](const char* name) { return control<VbCommandButton>(name); };

    connect(combo("Cmb_Reckoning"), &VbComboBox::Click, this, &FrmReckoning::Cmb_Reckoning_Click);
    connect(combo("Com_Printer"), &VbComboBox::Click, this, &FrmReckoning::Com_Printer_Click);
    connect(button("Cmd_Quit"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_Quit_Click);
    connect(button("Img_Print"), &VbCommandButton::Click, this, &FrmReckoning::Img_Print_Click);
    connect(button("Img_Print"), &VbCommandButton::MouseMove, this, &FrmReckoning::Img_Print_MouseMove);

    connect(button("Cmd_newCheck"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_newCheck_Click);
    connect(button("Cmd_NewAdd"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_NewAdd_Click);
    connect(button("Cmd_NewClose"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_NewClose_Click);
    connect(button("CmdSave"), &VbCommandButton::Click, this, &FrmReckoning::CmdSave_Click);
    connect(button("Cmd_Del"), &VbCommandButton::Click, this, &FrmReckoning::Cmd_Del_Click);

    connectEntry();
}

// The position adjuster's routes: a preview control's click closes the field
// editors and its double-click selects its field; the money-input controls
// select on their click; the picture's click and double-click close and open
// the whole offset.
void FrmReckoning::connectAdjuster()
{
    PositionAdjuster* engine = adjuster_.get();
    ConnectPreviewClicks(*this, previewFieldControls(), engine,
                         [engine](const QString& name) { engine->PreviewControl_Click(name); },
                         [engine](const QString& name) { engine->PreviewControl_DblClick(name); });
    for (PostInput* input : {postInputM_, postInputMoney_}) {
        const QString name = input->objectName();
        connect(input, &PostInput::Click, engine, [engine, name] { engine->PreviewControl_Click(name); });
    }
    connect(picReckoning_, &VbPictureBox::Click, engine, &PositionAdjuster::Picture_Click);
    connect(picReckoning_, &VbPictureBox::DblClick, engine, &PositionAdjuster::Picture_DblClick);
}

// ---------------------------------------------------------------- start-up

void FrmReckoning::Form_Load()
{
    // The variant 通用一, its title in blue.
    slipVariant_ = false;
    auto* title = control<VbLabel>("Lbl_Title");
    title->setForeColor(kTitleBlue);
    title->setCaption(QStringLiteral("通用一"));
    control<VbCommandButton>("Cmd_Common1")->setCaption(QStringLiteral("通用二"));

    // Today's date into the right copy (each box copies itself into the left
    // copy), then the left copy's boxes from the right copy's.
    const QDate today = Clock::Today();
    auto* year = control<VbTextBox>("Txt_Year");
    auto* month = control<VbTextBox>("Txt_Month");
    auto* day = control<VbTextBox>("Txt_Day");
    year->setText(QString::number(today.year()));
    month->setText(PadTwoDigits(QString::number(today.month())));
    day->setText(PadTwoDigits(QString::number(today.day())));
    control<VbTextBox>("Lbl_Year")->setText(year->text());
    control<VbTextBox>("Lbl_Month")->setText(month->text());
    control<VbTextBox>("Lbl_Day")->setText(day->text());

    // The template list and the template in use.
    templateActions_->Open();

    fillNameLists();
}

// Both name lists with every full name of the account book, both account
// lists with the accounts of the name each list shows (none yet), the bill
// kinds.
void FrmReckoning::fillNameLists()
{
    FillPartyLists({{control<VbComboBox>("Cmb_RemitterFullName"), control<VbComboBox>("Cmb_RemitterAccount")},
                    {control<VbComboBox>("Cmb_CheckTakerFullName"), control<VbComboBox>("Cmb_CheckTakerAccount")}});

    VbComboBox* kinds = control<VbComboBox>("Cmb_BillClass");
    kinds->clear();
    AddQueryColumn({kinds}, QStringLiteral("select * from BillClass"), QStringLiteral("票据种类"));
}

void FrmReckoning::Cmd_Quit_Click()
{
    Unload();
}

void FrmReckoning::closeEvent(QCloseEvent* event)
{
    engine_->Close();
    VbForm::closeEvent(event);
}

// ----------------------------------------------------------------- printing

// Passing the mouse over the print button gives it the keyboard focus.
void FrmReckoning::Img_Print_MouseMove()
{
    control<VbCommandButton>("Img_Print")->setFocus(Qt::MouseFocusReason);
}

void FrmReckoning::Img_Print_Click()
{
    PrintDepositSlip(*this);
}

DepositSlipEntry FrmReckoning::entry() const
{
    namespace S = DepositSlipSourceNames;
    DepositSlipEntry e;
    e.templateKey = control<VbComboBox>("Cmb_Reckoning")->text();
    for (const QString& name : previewFieldControls()) {
        if (auto* box = findChild<VbTextBox*>(name))
            e.texts.insert(name, box->text());
        else if (auto* label = findChild<VbLabel*>(name))
            e.texts.insert(name, label->caption());
    }
    e.texts.insert(S::MoneyText, control<VbTextBox>("Txt_Money")->text());
    e.variantTwo = slipVariant_;
    e.leftDate = control<VbCheckBox>("ChK_LeftDate")->value();
    e.date = control<VbCheckBox>("Chk_Date")->value();
    e.billClass = control<VbCheckBox>("Chk_BillClass")->value();
    return e;
}

// --------------------------------------------------------------- templates

void FrmReckoning::applyTemplateFontSizes()
{
    const std::optional<QVariantMap> row = engine_->CurrentRow();
    if (!row)
        return;
    ApplyPreviewFontSizes(*this, kPreviewFontSizes, [&row](const QString& column) { return row->value(column); });
}

void FrmReckoning::Cmb_Reckoning_Click() { templateActions_->SelectTemplate(); }

void FrmReckoning::Com_Printer_Click() { templateActions_->ApplyPrinterType(); }

// ----------------------------------------------------------- template panel

void FrmReckoning::Cmd_newCheck_Click() { templateActions_->OpenPanel(); }

void FrmReckoning::Cmd_NewAdd_Click() { templateActions_->ClearPanel(); }

void FrmReckoning::Cmd_NewClose_Click() { templateActions_->ClosePanel(); }

// The panel naming the template in use renumbers it; any other bank creates one.
void FrmReckoning::CmdSave_Click() { templateActions_->Save(); }

void FrmReckoning::Cmd_Del_Click() { templateActions_->Delete(); }
