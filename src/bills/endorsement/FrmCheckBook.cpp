// The endorsement window: start-up, the template list, the template panel
// and the printer-type list. The entry handlers are in FrmCheckBookEntry.cpp,
// the control table in FrmCheckBookControls.cpp.
#include "bills/endorsement/FrmCheckBook.h"

#include "bills/common/TemplateEngine.h"
#include "bills/endorsement/EndorsementAdjuster.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/EndorsementPrintCommand.h"
#include "data/Capitals.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"

#include <QCloseEvent>

FrmCheckBook::FrmCheckBook(QWidget* parent) : VbForm(parent)
{
    setObjectName(QStringLiteral("FrmCheckBook"));
    engine_ = std::make_unique<TemplateEngine>(EndorsementKind(), Settings::ProgramDir());
    buildWindow();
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
    for (const QString& name : previewFieldControls()) {
        QWidget* w = control<QWidget>(name);
        if (auto* box = qobject_cast<VbTextBox*>(w)) {
            connect(box, &VbTextBox::Click, this, [this, name] { emit PreviewClick(name); });
            connect(box, &VbTextBox::DblClick, this, [this, name] { emit PreviewDblClick(name); });
        } else if (auto* label = qobject_cast<VbLabel*>(w)) {
            connect(label, &VbLabel::Click, this, [this, name] { emit PreviewClick(name); });
            connect(label, &VbLabel::DblClick, this, [this, name] { emit PreviewDblClick(name); });
        }
    }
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
    const TemplateResult opened = engine_->Open();
    auto* list = control<VbComboBox>("Cmb_CheckBook");
    list->clear();
    if (opened.keys)
        list->addItems(*opened.keys);
    if (engine_->HasCurrent())
        LoadCurrentTemplate();
    ShowTemplateMessages(EndorsementKind(), opened);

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

void FrmCheckBook::LoadCurrentTemplate()
{
    const std::optional<CurrentTemplate> current = engine_->Current();
    if (!current)
        return;
    control<VbComboBox>("Cmb_CheckBook")->setText(current->key);
    control<VbComboBox>("Com_Printer")->setText(current->printerType);
    if (current->illustration)
        control<VbImage>("Img_Format")->setPicture(*current->illustration);
}

void FrmCheckBook::fillTemplatePanel()
{
    const std::optional<CurrentTemplate> current = engine_->Current();
    if (!current)
        return;
    control<VbTextBox>("Txt_NewCheck")->setText(current->keyParts.bank);
    control<VbComboBox>("Cmb_NewCheck")->setText(current->keyParts.type);
}

void FrmCheckBook::showFeedIllustration(const QString& printerType)
{
    if (const std::optional<QString> file = engine_->FeedIllustration(printerType))
        control<VbImage>("Img_Format")->setPicture(*file);
}

void FrmCheckBook::Cmb_CheckBook_Click()
{
    const TemplateResult result = engine_->SelectTemplate(control<VbComboBox>("Cmb_CheckBook")->text());
    if (result.status == TemplateStatus::Done && engine_->HasCurrent()) {
        LoadCurrentTemplate();
        fillTemplatePanel();
    }
    ShowTemplateMessages(EndorsementKind(), result);
}

void FrmCheckBook::Com_Printer_Click()
{
    const QString type = control<VbComboBox>("Com_Printer")->text();
    const TemplateResult result = engine_->ApplyPrinterDefaults(type);
    if (result.status == TemplateStatus::Done)
        showFeedIllustration(type);
    ShowTemplateMessages(EndorsementKind(), result);
}

// ----------------------------------------------------------- template panel

void FrmCheckBook::Cmd_newCheck_Click()
{
    auto* panel = control<VbFrame>("Frame_NewCheck");
    control<VbFrame>("Frame_Print")->setVisible(false);
    panel->setVisible(true);
    panel->raise();
    if (engine_->HasCurrent())
        fillTemplatePanel();
    else
        control<VbTextBox>("Txt_NewCheck")->setText(QString());
}

void FrmCheckBook::Cmd_NewAdd_Click()
{
    control<VbTextBox>("Txt_NewCheck")->setText(QString());
}

void FrmCheckBook::Cmd_NewClose_Click()
{
    control<VbFrame>("Frame_NewCheck")->setVisible(false);
    control<VbFrame>("Frame_Print")->setVisible(true);
}

// A new template: the factory layout of "针式打印机_横向靠左进纸" and its
// picture; the printer-type list keeps what it shows.
void FrmCheckBook::CmdSave_Click()
{
    auto* bankBox = control<VbTextBox>("Txt_NewCheck");
    const TemplateResult result =
        engine_->CreateTemplate(bankBox->text(), control<VbComboBox>("Cmb_NewCheck")->text(), QString(), QString());
    if (result.status == TemplateStatus::Done) {
        showFeedIllustration(kDefaultPrinterFeedType);
        auto* list = control<VbComboBox>("Cmb_CheckBook");
        list->addItem(result.addedKey);
        list->setText(result.addedKey);
    }
    ShowTemplateMessages(EndorsementKind(), result);
    if (result.focusBankBox)
        bankBox->setFocusToBox();
}

void FrmCheckBook::Cmd_Del_Click()
{
    const TemplateKind& kind = EndorsementKind();
    if (MsgBox(kind.messages.confirmDelete, MsgButtons::OkCancel, MsgIcon::Question, kind.boxTitle)
        != MsgResult::Ok)
        return;
    const TemplateResult result = engine_->DeleteTemplate();
    if (result.status == TemplateStatus::Done) {
        if (result.keys) {
            auto* list = control<VbComboBox>("Cmb_CheckBook");
            list->clear();
            list->addItems(*result.keys);
        }
        if (engine_->HasCurrent()) {
            LoadCurrentTemplate();
            fillTemplatePanel();
        }
    }
    ShowTemplateMessages(kind, result);
}
