#pragma once
// The endorsement window "编辑打印支票背书": the back of a cheque with the
// entered values laid over it (two endorsement blocks and the identity
// document), the endorsee, document-name and document-number lists under it,
// the template list and the template panel "支票背书管理", the printer-type
// list with its feed picture, the two date switches, and the panels of the
// position adjuster.
//
// The position adjuster attaches through the signals below: every preview
// control's Click and DblClick and those of the picture are passed on; the
// template in use is reachable through templates().
#include "bills/endorsement/EndorsementEntryTexts.h"
#include "platform/forms/VbForm.h"

#include <QString>
#include <QStringList>

#include <memory>

class EndorsementAdjuster;
class PreviewLines;
class TemplateActions;
class TemplateEngine;
class VbComboBox;
class VbPictureBox;

class FrmCheckBook : public VbForm {
    Q_OBJECT
public:
    // Builds the controls and runs the start-up (Form_Load).
    explicit FrmCheckBook(QWidget* parent = nullptr);
    ~FrmCheckBook() override;

    // The preview controls that show a printed field, in field order; each
    // one's Click and DblClick reach PreviewClick / PreviewDblClick.
    static QStringList previewFieldControls();

    // The template in use (TemplateRecordset is templates().TemplateRecordset()).
    TemplateEngine& templates() { return *engine_; }

    // The adjuster's field being adjusted; the window itself never changes it.
    QString currentField() const { return currentField_; }
    void setCurrentField(const QString& field) { currentField_ = field; }

    VbPictureBox* picCheckBook() const { return picCheckBook_; }

    // What the print command reads.
    EndorsementEntryTexts entryTexts() const;
    EndorsementPrintOptions printOptions() const;

signals:
    // A click / double-click on a preview control (its object name).
    void PreviewClick(const QString& control);
    void PreviewDblClick(const QString& control);
    void PicCheckBookClick();
    void PicCheckBookDblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up.
    void buildWindow();
    void connectHandlers();
    void Form_Load();
    void fillList(VbComboBox* list, const QString& sql, const QString& column);

    // Templates.
    void Cmb_CheckBook_Click();
    void Com_Printer_Click();

    // The template panel.
    void Cmd_newCheck_Click();
    void Cmd_NewAdd_Click();
    void Cmd_NewClose_Click();
    void CmdSave_Click();
    void Cmd_Del_Click();

    // Entry.
    void Cmb_RemitterFullName_Change();
    void CmbIDName_Change();
    void Cmb_ID_Change();
    void Cmd_Payee_Click();
    void Cmd_Quit_Click();
    void Img_Print_Click();
    void Img_Print_MouseMove();

    std::unique_ptr<TemplateEngine> engine_;
    std::unique_ptr<TemplateActions> templateActions_;
    std::unique_ptr<PreviewLines> previewLines_;
    // The position adjuster; as a member it is destroyed before the controls it uses.
    std::unique_ptr<EndorsementAdjuster> adjuster_;
    QString currentField_;
    VbPictureBox* picCheckBook_ = nullptr;
};
