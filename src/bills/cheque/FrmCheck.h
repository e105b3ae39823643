#pragma once
// The cheque window "编辑和打印支票": the cheque picture with the entered
// values laid over it, the entry lists under it, the template list and the
// template panel, the printer-type list with its feed picture, the print
// switches, and the panels of the position adjuster.
//
// The position adjuster and the print command attach through the accessors
// and signals below: every preview control's Click and DblClick, those of the
// picture and of the money-input control are passed on as signals; the
// template in use is reachable through templates().
#include "bills/cheque/ChequeEntryTexts.h"
#include "platform/forms/VbForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class ChequeAdjuster;
class PostInput;
class PreviewLines;
class TemplateActions;
class TemplateEngine;
class VbCheckBox;
class VbComboBox;
class VbCommandButton;
class VbFrame;
class VbImage;
class VbLabel;
class VbPictureBox;
class VbTextBox;

class FrmCheck : public VbForm {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up (Form_Load).
    explicit FrmCheck(QWidget* parent = nullptr);
    ~FrmCheck() override;

    // The preview controls that show a printed field, in field order; each
    // one's Click and DblClick reach PreviewClick / PreviewDblClick.
    static QStringList previewFieldControls();

    // The template in use (TemplateRecordset is templates().TemplateRecordset()).
    TemplateEngine& templates() { return *engine_; }
    bool hasCurrentTemplate() const;

    // The adjuster's field being adjusted; the window itself never changes it.
    QString currentField() const { return currentField_; }
    void setCurrentField(const QString& field) { currentField_ = field; }

    // Position of the first "*" in the key last split (1-based, 0 for none).
    int keySeparatorPosition() const;

    VbPictureBox* picCheck() const { return picCheck_; }
    PostInput* postInputMoney() const { return postInputMoney_; }

    // What the print command reads.
    ChequeEntryTexts entryTexts() const;
    ChequePrintOptions printOptions() const;

signals:
    // A click / double-click on a preview control (its object name).
    void PreviewClick(const QString& control);
    void PreviewDblClick(const QString& control);
    void PicCheckClick();
    void PicCheckDblClick();
    void PostInputMoneyClick();
    void PostInputMoneyDblClick();
    // The print button.
    void PrintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Start-up and unloading.
    void buildWindow();
    void connectHandlers();
    void Form_Load();
    void Form_Unload();
    void fillEntryLists();

    // Templates.
    void applyTemplateFontSizes();
    void Cmb_CheckBank_Click();
    void Com_Printer_Click();
    void Cmd_Quit_Click();
    void Img_Print_Click();
    void Img_Print_MouseMove();

    // The template panel.
    void Cmd_newCheck_Click();
    void Cmd_NewAdd_Click();
    void Cmd_NewClose_Click();
    void CmdSave_Click();
    void Cmd_Del_Click();
    void Txt_Page_Change();

    // Entry and preview.
    void Cmb_Payee_Change();
    void Cmb_Payee_Click();
    void Cmb_Purpose_Change();
    void Cmb_Purpose_Click();
    void Cmb_BankName_Change();
    void Cmb_BankName_Click();
    void Cmb_Remitter_Change();
    void Cmb_Remitter_Click();
    void PayeeLookup();
    void Cmd_Payee_Click();
    void Cmd_Purpose_Click();
    void Txt_Year_Change();
    void Txt_Month_Change();
    void Txt_Day_Change();
    void Txt_AppendInfo_Change();
    void Txt_AppendInfo1_Change();
    void Txt_AppendInfo2_Change();
    void Txt_Purpose_Change();
    void ChK_Counterfoil_Click();
    void Txt_Money_Change();

    void warnLongLine(VbTextBox* box);
    void message(const QString& text);

    std::unique_ptr<TemplateEngine> engine_;
    std::unique_ptr<TemplateActions> templateActions_;
    std::unique_ptr<PreviewLines> previewLines_;
    // The position adjuster; as a member it is destroyed before the controls it uses.
    std::unique_ptr<ChequeAdjuster> adjuster_;
    QString currentField_;

    VbPictureBox* picCheck_ = nullptr;
    PostInput* postInputMoney_ = nullptr;
};
