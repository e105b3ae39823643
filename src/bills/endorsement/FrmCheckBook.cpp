// The endorsement window: start-up, the template list, the template panel
// and the printer-type list. The entry handlers are in FrmCheckBookEntry.cpp,
// the control table in FrmCheckBookControls.cpp.
#include "bills/endorsement/FrmCheckBook.h"

#include "bills/common/AdjusterPreview.h"
#include "bills/common/PreviewLines.h"
#include "bills/common/TemplateActions.h"
#include "bills/common/TemplateEngine.h"
#include "bills/endorsement/EndorsementAdjuster.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/EndorsementPrintCommand.h"
#include "bills/endorsement/EndorsementPrintPaths.h"
#include "data/Capitals.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "platform/services/Settings.h"

#include <QCloseEvent>

FrmCheckBook::FrmCheckBook(QWidget* parent) : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmCheckBook"));
    engine_ = std::make_unique<TemplateEngine>(EndorsementKind(), Settings::ProgramDir());
    // No bill number and no font sizes follow the template.
    templateActions_ = std::make_unique<TemplateActions>(
        *this, *engine_, TemplateControlNames{.templateList = "Cmb_CheckBook"}, TemplateActionRules{.templateLoaded = [this] { previewLines_->Refresh(); }});
    buildWindow();
    previewLines_ = std::make_unique<PreviewLines>(*this, previewFieldControls(), Endorsement::UprightPrintPath(),
                                                   *engine_);
    connectHandlers();
    adjuster_ = std::make_unique<EndorsementAdjuster>(*this);
    Form_Load();
}

FrmCheckBook::~FrmCheckBook() = default;

void FrmCheckBook::connectHandlers()
{
    auto combo = [this](const char* name) { return control<VbComboBox>(name); };
    auto button = [this](const char* name) { return control<VbCommandButton>(name); };

    connect(combo("Cmb_CheckBook"), &VbComboBox::Click, this, &FrmCheckBook::Cmb_CheckBook_Click);
    connect(combo("Com_Printer"), &VbComboBox::Click, this, &FrmCheckBook::Com_Printer_Click);
    connect(button("Cmd_newCheck"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_newCheck_Click);
    connect(button("Cmd_NewAdd"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_NewAdd_Click);
    connect(button("Cmd_NewClose"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_NewClose_Click);
    connect(button("CmdSave"), &VbCommandButton::Click, this, &FrmCheckBook::CmdSave_Click);
    connect(button("Cmd_Del"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_Del_Click);

    // A list's pick does what its typing does.
    for (auto [name, handler] : {std::pair{"Cmb_RemitterFullName", &FrmCheckBook::Cmb_RemitterFullName_Change},
                                 std::pair{"CmbIDName", &FrmCheckBook::CmbIDName_Change},
                                 std::pair{"Cmb_ID", &FrmCheckBook::Cmb_ID_Change}}) {
        connect(combo(name), &VbComboBox::Change, this, handler);
        connect(combo(name), &VbComboBox::Click, this, handler);
    }
    connect(button("Cmd_Payee"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_Payee_Click);
    connect(button("Cmd_Quit"), &VbCommandButton::Click, this, &FrmCheckBook::Cmd_Quit_Click);
    connect(button("Img_Print"), &VbCommandButton::Click, this, &FrmCheckBook::Img_Print_Click);
    button("Img_Print")->setMouseTracking(true);
    button("Img_Print")->installEventFilter(this);

    // The position adjuster's events: passed on as the window's signals.
    ConnectPreviewClicks(*this, previewFieldControls(), this, [this](const QString& name) { emit PreviewClick(name); },
                         [this](const QString& name) { emit PreviewDblClick(name); });
    connect(picCheckBook_, &VbPictureBox::Click, this, &FrmCheckBook::PicCheckBookClick);
    connect(picCheckBook_, &VbPictureBox::DblClick, this, &FrmCheckBook::PicCheckBookDblClick);
}

// ---------------------------------------------------------------- start-up

void FrmCheckBook::Form_Load()
{
    // The adjuster's guide lines are drawn two pixels wide.
    picCheckBook_->setDrawWidth(2);

    // Today into the right date; both dates are printed unless unticked.
    const QDate today = Clock::Today();
    control<VbTextBox>("Txt_Year2")->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
    control<VbTextBox>("Txt_Month2")->setText(PadTwoDigits(QString::number(today.month())));
    control<VbTextBox>("Txt_Day2")->setText(PadTwoDigits(QString::number(today.day())));
    control<VbCheckBox>("Chk_Date")->setValue(1);
    control<VbCheckBox>("ChK_LeftDate")->setValue(1);

    // The template list and the template in use.
    templateActions_->Open();

    fillList(control<VbComboBox>("Cmb_RemitterFullName"), "select distinct 收款人全称 from payee", "收款人全称");
    fillList(control<VbComboBox>("Cmb_ID"), "select distinct 身份证 from payee", "身份证");
}

void FrmCheckBook::Cmd_Quit_Click()
{
    Unload();
}

void FrmCheckBook::closeEvent(QCloseEvent* event)
{
    engine_->Close();
    VbForm::closeEvent(event);
}

bool FrmCheckBook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == control<VbCommandButton>("Img_Print"))
        Img_Print_MouseMove();
    return VbForm::eventFilter(watched, event);
}

// Passing the mouse over the print button gives it the keyboard focus.
void FrmCheckBook::Img_Print_MouseMove()
{
    control<VbCommandButton>("Img_Print")->setFocus(Qt::MouseFocusReason);
}

void FrmCheckBook::Img_Print_Click()
{
    PrintEndorsement(*this);
}

// --------------------------------------------------------------- templates

void FrmCheckBook::Cmb_CheckBook_Click() { templateActions_->SelectTemplate(); }

void FrmCheckBook::Com_Printer_Click() { templateActions_->ApplyPrinterType(); }

// ----------------------------------------------------------- template panel

void FrmCheckBook::Cmd_newCheck_Click() { templateActions_->OpenPanel(); }

void FrmCheckBook::Cmd_NewAdd_Click() { templateActions_->ClearPanel(); }

void FrmCheckBook::Cmd_NewClose_Click() { templateActions_->ClosePanel(); }

// A new template: the factory layout of "针式打印机_横向靠左进纸" and its
// picture; the printer-type list keeps what it shows.
void FrmCheckBook::CmdSave_Click() { templateActions_->Save(); }

void FrmCheckBook::Cmd_Del_Click() { templateActions_->Delete(); }
