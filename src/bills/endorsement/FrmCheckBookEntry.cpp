// The endorsement window's entry: the endorsee, document-name and
// document-number lists and what they show on the preview, saving a typed
// endorsee, and what the print command reads.
#include "bills/endorsement/FrmCheckBook.h"

#include "bills/common/DigitBoxes.h"
#include "bills/common/MasterEntry.h"
#include "bills/common/QueryLists.h"
#include "bills/endorsement/EndorsementKind.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"

// A look-up list from table payee: every value the query gives, in its order;
// a row without a value adds nothing.
void FrmCheckBook::fillList(VbComboBox* list, const QString& sql, const QString& column)
{
    list->clear();
    AddQueryColumn({list}, sql, column, {}, {.skipNull = true});
}

// The endorsee goes into both blocks, as the list holds it.
void FrmCheckBook::Cmb_RemitterFullName_Change()
{
    const QString name = control<VbComboBox>("Cmb_RemitterFullName")->text();
    control<VbTextBox>("Txt_Book1")->setText(name);
    control<VbTextBox>("Txt_Book2")->setText(name);
}

void FrmCheckBook::CmbIDName_Change()
{
    control<VbTextBox>("Txt_IDName")->setText(control<VbComboBox>("CmbIDName")->text());
}

// The document number as the paper gets it, one character per box: without
// the blanks around it.
void FrmCheckBook::Cmb_ID_Change()
{
    control<VbLabel>("Lbl_ID")->setCaption(PasswordCharacters(control<VbComboBox>("Cmb_ID")->text()).join(QString()));
}

// A typed endorsee into the master data (no account, no bank); the list
// takes the stored name.
void FrmCheckBook::Cmd_Payee_Click()
{
    auto* list = control<VbComboBox>("Cmb_RemitterFullName");
    const MasterEntry entry =
        PayeeEntry(list->text(), QString(), QString(), QStringLiteral("被背书人不能为空，请重输！"));
    if (const std::optional<QString> stored = SaveMasterEntry(entry, EndorsementKind().boxTitle))
        list->addItem(*stored);
}

// ------------------------------------------------------- what printing reads

EndorsementEntryTexts FrmCheckBook::entryTexts() const
{
    auto text = [this](const QString& name) { return control<VbTextBox>(name)->text(); };
    auto block = [&text](const QString& side) {
        EndorsementBlockTexts b;
        b.endorsee = text("Txt_Book" + side);
        b.idNumber = text("Txt_ID" + side);
        for (int i = 0; i < 3; ++i)
            b.remarks[i] = text(QStringLiteral("Txt_Backup%1%2").arg(side).arg(i + 1));
        b.year = text("Txt_Year" + side);
        b.month = text("Txt_Month" + side);
        b.day = text("Txt_Day" + side);
        return b;
    };
    EndorsementEntryTexts t;
    t.templateKey = control<VbComboBox>("Cmb_CheckBook")->text();
    t.left = block(QStringLiteral("1"));
    t.right = block(QStringLiteral("2"));
    t.documentName = text("Txt_IDName");
    t.documentList = control<VbComboBox>("CmbIDName")->text();
    t.authority = text("Txt_Auth");
    t.numberList = control<VbComboBox>("Cmb_ID")->text();
    t.numberPreview = control<VbLabel>("Lbl_ID")->caption();
    return t;
}

EndorsementPrintOptions FrmCheckBook::printOptions() const
{
    EndorsementPrintOptions o;
    o.leftDate = control<VbCheckBox>("ChK_LeftDate")->value();
    o.rightDate = control<VbCheckBox>("Chk_Date")->value();
    return o;
}
