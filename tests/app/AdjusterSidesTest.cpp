// The position adjuster's two sides on every printer-and-feed type of every
// bill form, against what the print does: a field selected through the
// position list gets the captions of the corner the print measures from
// ("左边距" / "右边距", "上边距" / "下边距") and red guide lines from its
// preview control to that corner's edges; then its left and top values grow
// through the editors, and on the recording print device its text moves on
// the form away from the edges the captions name (a text drawn turned by 180
// degrees lies on a form that went in turned: its moves on the page are the
// other way round on the form).
#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/TemplateEngine.h"
#include "bills/common/TemplateKind.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/FrmReckoning.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/VbNumber.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "support/Gestures.h"
#include "support/GuideSides.h"
#include "support/TempProgramDir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

enum class Kind { Cheque, DepositSlip, TransferVoucher, Endorsement };

// A form, the field the table moves and where the operator types its text.
struct FormField {
    Kind kind;
    const char* form;
    const char* item;   // the position list's item
    const char* anchor; // its preview control
    const char* entry;  // the box or list the operator types into
    const std::vector<GuideSideCase>& (*sides)();
};

const FormField kForms[] = {
    {Kind::Cheque, "cheque", "附加信息第一行", "Txt_AppendInfo", "Txt_AppendInfo", SidesWithUprightLasers},
    {Kind::DepositSlip, "deposit slip", "右联备注", "Txt_Backup", "Txt_Backup", SidesWithUprightLasers},
    {Kind::TransferVoucher, "transfer voucher", "汇出地点省", "Txt_Province", "Txt_Province", SidesWithUprightLasers},
    {Kind::Endorsement, "endorsement", "左被背书人", "Txt_Book1", "Txt_Book1", SidesWithTurnedLasers},
};

struct SideCase {
    const FormField* form;
    QString printerType;
    bool topLeft; // the corner the print measures from; false: the bottom-right one
};

void PrintTo(const SideCase& c, std::ostream* out)
{
    *out << c.form->form << ' ' << c.printerType.toStdString() << (c.topLeft ? " top left" : " bottom right");
}

// Every form on each of its printer-and-feed types.
std::vector<SideCase> AllCases()
{
    std::vector<SideCase> cases;
    for (const FormField& form : kForms)
        for (const GuideSideCase& side : form.sides())
            if (AllPrinterFeedTypes().contains(QString::fromUtf8(side.printerType)))
                cases.push_back({&form, QString::fromUtf8(side.printerType), side.left});
    return cases;
}

const QString kText = QStringLiteral("甲乙丙");

class AdjusterSides : public ::testing::TestWithParam<SideCase> {
protected:
    AdjusterSides() { dir.copyProgramImages(); }
    ~AdjusterSides() override { window.reset(); }

    template <typename T> T* control(const char* name) { return window->control<T>(QString::fromUtf8(name)); }

    // Shows the form with the type's own layout: picked from the printer-type
    // list, or, for a type the list does not offer, written by the same
    // template action the pick runs.
    void open(Kind kind, const QString& printerType)
    {
        switch (kind) {
        case Kind::Cheque:
            SeedTemplates(dir.db());
            show(std::make_unique<FrmCheck>());
            break;
        case Kind::DepositSlip:
            SeedMotherTemplate(dir.db(), DepositSlipKind());
            show(std::make_unique<FrmReckoning>());
            break;
        case Kind::TransferVoucher:
            SeedTeleCredenceTemplates(dir.db());
            show(std::make_unique<FrmTeleCredence>());
            break;
        case Kind::Endorsement:
            SeedMotherTemplate(dir.db(), EndorsementKind());
            show(std::make_unique<FrmCheckBook>());
            break;
        }
        auto* types = control<VbComboBox>("Com_Printer");
        if (types->findText(printerType) >= 0)
            Pick(types, printerType);
        else
            EXPECT_EQ(templates->ApplyPrinterDefaults(printerType).status, TemplateStatus::Done);
    }
    template <typename Form> void show(std::unique_ptr<Form> form)
    {
        templates = &form->templates();
        window = std::move(form);
        window->show();
        QApplication::processEvents();
    }

    // Prints once (not logged) and gives where the field's text went on the
    // page, and whether it was drawn turned.
    std::optional<std::pair<QPoint, bool>> printedText()
    {
        dir.boxes.setNextAnswer(MsgResult::Cancel);
        Click(control<VbCommandButton>("Img_Print"));
        const RecordingPrintDevice* device = printers.lastRecording();
        if (device)
            for (const PrintCall& call : device->textOuts())
                if (call.drawnText.trimmed() == kText)
                    return std::pair{QPoint(call.x, call.y), call.font.escapement == 1800};
        return std::nullopt;
    }

    // Adds 10 to an editor's value, as the operator types it.
    void grow(const char* editor)
    {
        auto* box = control<VbTextBox>(editor);
        Paste(box, NumberText(box->text().toDouble() + 10));
    }

    TempProgramDir dir;
    ScriptedPrinterDialog printers;
    std::unique_ptr<VbForm> window;
    TemplateEngine* templates = nullptr;
};

TEST_P(AdjusterSides, CaptionsGuideLinesAndTheMoveOfTheLargerValueAgree)
{
    const SideCase c = GetParam();
    open(c.form->kind, c.printerType);
    QWidget* entry = window->findChild<QWidget*>(QString::fromUtf8(c.form->entry));
    ASSERT_NE(entry, nullptr);
    Type(entry, kText);
    Pick(control<VbComboBox>("Cmb_Position"), QString::fromUtf8(c.form->item));
    ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    // The captions and guide lines.
    const QString left = control<VbLabel>("Lbl_left")->caption();
    const QString top = control<VbLabel>("Lbl_up")->caption();
    EXPECT_EQ(left, c.topLeft ? QStringLiteral("左边距") : QStringLiteral("右边距"));
    EXPECT_EQ(top, c.topLeft ? QStringLiteral("上边距") : QStringLiteral("下边距"));
    QWidget* anchor = window->findChild<QWidget*>(QString::fromUtf8(c.form->anchor));
    ASSERT_NE(anchor, nullptr);
    auto* picture = qobject_cast<VbPictureBox*>(anchor->parentWidget());
    ASSERT_NE(picture, nullptr);
    const QList<QLineF> lines = picture->lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].p1(), lines[1].p1());
    EXPECT_EQ(lines[0].p2(), QPointF(c.topLeft ? 0 : picture->widthTwips(), lines[0].p1().y())) << "horizontal";
    EXPECT_EQ(lines[1].p2(), QPointF(lines[1].p1().x(), c.topLeft ? 0 : picture->heightTwips())) << "vertical";

    // The move on the form when both values grow.
    const auto before = printedText();
    ASSERT_TRUE(before) << dir.boxes.texts().join('|').toStdString();
    grow("Txt_Left");
    grow("Txt_up");
    const auto after = printedText();
    ASSERT_TRUE(after) << dir.boxes.texts().join('|').toStdString();
    ASSERT_EQ(after->second, before->second);
    const int onForm = before->second ? -1 : 1;
    const int dx = onForm * (after->first.x() - before->first.x());
    const int dy = onForm * (after->first.y() - before->first.y());
    // Away from the left edge is right, from the right edge left; away from
    // the top edge is down, from the bottom edge up.
    EXPECT_EQ(dx, left == QStringLiteral("左边距") ? 200 : -200) << left.toStdString();
    EXPECT_EQ(dy, top == QStringLiteral("上边距") ? 200 : -200) << top.toStdString();
    EXPECT_TRUE(dir.boxes.texts() == QStringList(2, QStringLiteral("是否保存记录")))
        << dir.boxes.texts().join('|').toStdString();
}

std::string CaseName(const ::testing::TestParamInfo<SideCase>& info)
{
    static const char* const names[] = {"Cheque", "DepositSlip", "TransferVoucher", "Endorsement"};
    const int type = int(AllPrinterFeedTypes().indexOf(info.param.printerType)) + 1;
    return std::string(names[int(info.param.form->kind)]) + "_Type" + std::to_string(type)
           + (info.param.topLeft ? "_TopLeft" : "_BottomRight");
}

INSTANTIATE_TEST_SUITE_P(EveryFormAndType, AdjusterSides, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
