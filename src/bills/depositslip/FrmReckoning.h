#pragma once
// The deposit-slip window "编辑打印进帐单": the two-copy slip picture with the
// entered values laid over it (the left copy 左联 repeats the right copy 右联
// and is shown and printed only in the variant 通用二), the entry lists under
// it, the template list and the template panel, the printer-type list with
// its feed picture, the print switches, and the panels of the position
// adjuster.
//
// The window owns its position adjuster and its print command; tests reach
// the template in use through templates() and what printing reads through
// entry().
#include "bills/depositslip/DepositSlipEntry.h"
#include "platform/forms/VbForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class PositionAdjuster;
class PostInput;
class PreviewLines;
class TemplateActions;
class TemplateEngine;
class VbComboBox;
class VbPictureBox;
class VbTextBox;

class FrmReckoning : public VbForm {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up (Form_Load).
    explicit FrmReckoning(QWidget* parent = nullptr);
    ~FrmReckoning() override;

    // The preview controls that show a printed field (text boxes and labels),
    // left copy first; each one's Click closes the position adjuster and its
    // DblClick selects its field.
    static QStringList previewFieldControls();
    // The left-copy controls that the slip variant shows and hides, in the
    // order it does so.
    static QStringList switchedLeftCopyControls();

    TemplateEngine& templates() { return *engine_; }
    PositionAdjuster& adjuster() { return *adjuster_; }

    // The adjuster's field being adjusted; the window itself never changes it.
    QString currentField() const { return currentField_; }
    void setCurrentField(const QString& field) { currentField_ = field; }

    // SlipVariant: False is 通用一 (no left copy), True is 通用二.
    bool slipVariant() const { return slipVariant_; }

    VbPictureBox* picReckoning() const { return picReckoning_; }
    PostInput* postInputMoney() const { return postInputMoney_; }
    PostInput* postInputM() const { return postInputM_; }

    // What the print command reads.
    DepositSlipEntry entry() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Start-up.
    void buildWindow();
    void connectHandlers();
    void connectEntry();
    void connectAdjuster();
    void Form_Load();
    void fillNameLists();

    // Templates.
    void applyTemplateFontSizes();
    void Cmb_Reckoning_Click();
    void Com_Printer_Click();
    void Cmd_Quit_Click();
    void Cmd_newCheck_Click();
    void Cmd_NewAdd_Click();
    void Cmd_NewClose_Click();
    void CmdSave_Click();
    void Cmd_Del_Click();

    // Printing.
    void Img_Print_Click();
    void Img_Print_MouseMove();

    // Entry: the drawer's and the payee's look-ups (one side's controls in
    // PartySide), the bill kind, saving names, the variant.
    struct PartySide;
    static const PartySide& Drawer();
    static const PartySide& Payee();
    void FullNameLookup(const PartySide& side);
    void BankLookup(const PartySide& side);
    void TypedFullName(const PartySide& side);
    void ShowAccount(const PartySide& side, const QString& account);
    void SaveTypedParty(const PartySide& side);
    void Cmb_BillClass_Change();
    void Cmd_Common1_Click();

    // MirrorToLeftCopy and the amount.
    void MirrorToLeftCopy(const QString& right, const QString& left, bool numeric);
    void Txt_Money_Change();

    void message(const QString& text);

    std::unique_ptr<TemplateEngine> engine_;
    std::unique_ptr<TemplateActions> templateActions_;
    std::unique_ptr<PreviewLines> previewLines_;
    // The position adjuster; as a member it is destroyed before the controls it uses.
    std::unique_ptr<PositionAdjuster> adjuster_;
    QString currentField_;
    bool slipVariant_ = false;

    VbPictureBox* picReckoning_ = nullptr;
    PostInput* postInputMoney_ = nullptr;
    PostInput* postInputM_ = nullptr;
};
