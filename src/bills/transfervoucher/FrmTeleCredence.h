#pragma once
// The transfer-voucher window "编辑打印电汇/信汇凭证": the voucher picture
// with the entered values laid over it, the entry lists under it, the
// template list, the template panel, the printer-type list with its feed
// picture, the "建设银行" layouts, the date picker, the print switches and the
// panels of the position adjuster.
//
// The position adjuster and the print command attach through the accessors
// and signals below: every preview control's Click and DblClick, those of the
// picture and of the money-input control are passed on as signals; the
// template in use is reachable through templates().
#include "bills/transfervoucher/TeleCredenceEntryTexts.h"
#include "platform/forms/VbForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class PostInput;
class PreviewLines;
class TeleCredenceAdjuster;
class TemplateActions;
class TemplateEngine;
class VbComboBox;
class VbLabel;
class VbPictureBox;
class VbTextBox;

class FrmTeleCredence : public VbForm {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up (Form_Load).
    explicit FrmTeleCredence(QWidget* parent = nullptr);
    ~FrmTeleCredence() override;

    // The preview controls that show a printed field, in field order (the
    // money-input control aside); each one's Click and DblClick reach
    // PreviewClick / PreviewDblClick.
    static QStringList previewFieldControls();

    // The template in use (TemplateRecordset is templates().TemplateRecordset()).
    TemplateEngine& templates() { return *engine_; }

    // The adjuster's field being adjusted; the window itself never changes it.
    QString currentField() const { return currentField_; }
    void setCurrentField(const QString& field) { currentField_ = field; }

    VbPictureBox* picTelCredence() const { return picture_; }
    PostInput* postInputMoney() const { return postInputMoney_; }

    // What the print command reads.
    TeleCredenceEntryTexts entryTexts() const;
    TeleCredencePrintOptions printOptions() const;

signals:
    // A click / double-click on a preview control (its object name).
    void PreviewClick(const QString& control);
    void PreviewDblClick(const QString& control);
    void PictureClick();
    void PictureDblClick();
    void PostInputMoneyClick();
    // The print button.
    void PrintRequested();

private:
    // Start-up.
    void buildWindow();
    void connectHandlers();
    void Form_Load();

    // Templates.
    void applyTemplateFontSizes();
    void Cmb_TelCredence_Click();
    void Com_Printer_Click();
    void Cmd_JS_Click();
    void Cmd_Quit_Click();
    void Img_Print_Click();
    void Img_Print_MouseMove();

    // The template panel.
    void Cmd_newCheck_Click();
    void Cmd_NewAdd_Click();
    void Cmd_NewClose_Click();
    void CmdSave_Click();
    void Cmd_Del_Click();

    // Entry and preview.
    void Cmb_RemitterFullName_Change();
    void Cmb_RemitterAccount_Change();
    void Cmb_CheckTakerFullName_Change();
    void Cmb_CheckTakerAccount_Change();
    void Cmb_Purpose_Change();
    void Cmb_Purpose_Click();
    void Cmb_RemitterFullName_Click();
    void Cmb_CheckTakerFullName_Click();
    void Cmb_RemitterAccount_Click();
    void Cmb_CheckTakerAccount_Click();
    void ChK_Lower_Click();
    void DTPicker1_Change();
    void Txt_Money_Change();
    void Cmd_Payee_Click();
    void Cmd_Taker_Click();
    void Cmd_Purpose_Click();

    // One side of the voucher: its lists and preview controls.
    struct Side {
        const char* nameList;
        const char* accountList;
        const char* namePreview;
        const char* accountPreview;
        const char* bankPreview;
    };
    static const Side kRemitter;
    static const Side kPayee;
    void FullNamePick(const Side& side);
    void AccountPick(const Side& side);
    void BankLookup(const Side& side);
    void SaveName(const Side& side, const QString& emptyMessage);
    void writeDateCaptions();

    std::unique_ptr<TemplateEngine> engine_;
    std::unique_ptr<TemplateActions> templateActions_;
    std::unique_ptr<PreviewLines> previewLines_;
    // The position adjuster; as a member it is destroyed before the controls it uses.
    std::unique_ptr<TeleCredenceAdjuster> adjuster_;
    QString currentField_;

    VbPictureBox* picture_ = nullptr;
    PostInput* postInputMoney_ = nullptr;
};
