// Every bill form, on every printer-and-feed type with that type's factory
// layout (the deposit slip in both variants, the transfer voucher also with
// the "建设银行" layouts), filled with the longest texts its lines take and
// printed through the window's own print command onto a PDF printer as the
// printer dialog hands one over: every text lands inside the printable area
// of the page that print set up, and none is lost off the sheet; the printer
// dialog showed that page. Where the factory layout puts a field's longest
// text past the sheet's edge, the print refuses it by name before the page
// opens, and nothing is logged.
//
// The longest texts: a field printed in two lines gets two full lines of its
// characters per line (a name printed once in two lines and once on one line
// gets the two lines on both); the amount 99999999.99 (eight integer digits
// and two decimals, the most the box takes, and the longest amount in
// capitals); the date 28 December 2024 (two-digit month and day); a cheque
// password (20) and an identity-document number (28) of the most characters
// the forms take. Texts printed on one line with no line count of their own
// get the longest a user fills in: names of 24 characters (as the cheque's
// payee takes), accounts of 21 digits, payment passwords of 16, provinces of
// 8 characters, purposes, remarks and additional information of 12, bill
// kinds of 6, document names of 5, sheets of 3 digits and bill numbers of 8.
#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/TemplateEngine.h"
#include "bills/common/TemplateKind.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/FrmReckoning.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceFactoryLayout.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/DbConnection.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/print/PdfTextBoxes.h"
#include "platform/print/PrinterDialog.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/services/Clock.h"
#include "support/Gestures.h"
#include "support/PdfPrinter.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

enum class Kind { Cheque, DepositSlip, TransferVoucher, Endorsement };

struct PaperCase {
    Kind kind;
    QString printerType;      // picked in the printer-type list
    bool slipVariantTwo = false;
    bool constructionBank = false; // then the "建设银行" button writes the layout
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    static const char* const kinds[] = {"cheque", "deposit slip", "transfer voucher", "endorsement"};
    *os << kinds[int(c.kind)] << ' ' << c.printerType.toStdString();
    if (c.kind == Kind::DepositSlip)
        *os << (c.slipVariantTwo ? " 通用二" : " 通用一");
    if (c.constructionBank)
        *os << " 建设银行";
}

QList<PaperCase> AllCases()
{
    QList<PaperCase> cases;
    for (const QString& type : AllPrinterFeedTypes()) {
        cases << PaperCase{Kind::Cheque, type};
        cases << PaperCase{Kind::DepositSlip, type, false} << PaperCase{Kind::DepositSlip, type, true};
        cases << PaperCase{Kind::TransferVoucher, type};
        cases << PaperCase{Kind::Endorsement, type};
    }
    for (const TeleCredenceBankBranch& branch : TeleCredenceBankBranches())
        cases << PaperCase{Kind::TransferVoucher, branch.listText, false, true};
    return cases;
}

// A text of n characters.
QString Chinese(int n)
{
    static const QString base = QStringLiteral("华联建筑工程有限公司");
    QString out;
    while (out.size() < n)
        out += base;
    return out.left(n);
}

QString Digits(int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QChar(u'1' + (i % 9));
    return out;
}

// A field that the factory layout of a type puts partly off the sheet with
// its longest text: the control that holds it and the field as the refusal
// names it.
struct OffSheetField {
    QString control;
    QString field;
};

// The fields the print refuses, where no larger sheet on the same origin
// mends the layout: their text runs off the left or the top edge (turned
// text on the inverted types runs left of and above its anchor), or off the
// right edge of the A4 sheet of a laser type, whose driver would shrink a
// larger page to fit its A4 paper. The text's cell counts, not its ink: a
// cell past the edge by less than a point is refused too.
QList<OffSheetField> OffTheSheet(const PaperCase& c)
{
    const int type = int(AllPrinterFeedTypes().indexOf(c.printerType)) + 1;
    QList<OffSheetField> fields;
    // A password of 20 characters, the most the cheque takes: its last boxes
    // lie past the edge of every sheet but the dot-matrix type's A3.
    if (c.kind == Kind::Cheque && type != 1)
        fields << OffSheetField{"Txt_Psd", "支票密码"};
    if (c.kind == Kind::DepositSlip && type == 7 && c.slipVariantTwo)
        fields << OffSheetField{"Txt_CheckC", "左联票据号码"}; // 4 units below the top edge
    if (c.kind != Kind::TransferVoucher)
        return fields;
    if (type == 1) {
        // The "建设银行" layout: both cells of the receiving county end 0.2
        // points past the right edge of the type's A4 portrait sheet (the
        // sheet stays: it serves every layout of the type).
        if (c.constructionBank)
            fields << OffSheetField{"Txt_CityIn", "汇入地点县"};
        return fields;
    }
    // Two lines of 20 characters on the payee's side of the voucher run past
    // the right edge on the laser types (the factory layout's bank by 0.3
    // points) and past the left edge on the others.
    fields << OffSheetField{"Txt_PayeeFullName", "收款人全称"};
    fields << OffSheetField{"Txt_CityIn", "汇入地点县"};
    fields << OffSheetField{"Txt_CheckTakerBank", "汇入银行名称"};
    if (type == 2) {
        fields << OffSheetField{"Lbl_PayeeAccount", "收款人帐号"}; // 21 digits
        fields << OffSheetField{"Lbl_Money", "人民币大写"};       // the largest amount in capitals
    }
    if (type == 7 && !c.constructionBank)
        fields << OffSheetField{"Lbl_Purpose", "附加信息及用途"}; // 3 units below the top edge
    return fields;
}

class EveryFieldOnThePaper : public ::testing::TestWithParam<PaperCase> {
protected:
    EveryFieldOnThePaper()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 12, 28), QTime(9, 30)));
        dir.copyProgramImages();
    }
    ~EveryFieldOnThePaper() override
    {
        window.reset();
        Clock::SetFixed(QDateTime());
    }

    template <typename T> T* control(const char* name) { return window->control<T>(QString::fromUtf8(name)); }

    // Two full lines of a two-line field, by its characters-per-line column
    // in the template in use.
    QString twoLines(const QString& table, const QString& perLineColumn)
    {
        const auto rows = dir.db().query(QStringLiteral("SELECT \"%1\" FROM %2 WHERE 状态 = '1'").arg(perLineColumn, table));
        EXPECT_FALSE(rows.isEmpty()) << perLineColumn.toStdString();
        const int perLine = rows.isEmpty() ? 0 : int(rows.first().value(0).toDouble());
        EXPECT_GT(perLine, 0) << perLineColumn.toStdString();
        return Chinese(2 * perLine);
    }

    // Puts a text into a preview control as the window shows it (box, label
    // or list), in the order given; a box's handlers may copy it on and a
    // two-line preview breaks it where the paper does, but none may change
    // what was put in.
    void show(const QList<std::pair<QString, QString>>& texts)
    {
        for (const auto& [name, text] : texts) {
            if (auto* box = window->findChild<VbTextBox*>(name))
                box->setText(text);
            else if (auto* label = window->findChild<VbLabel*>(name))
                label->setCaption(text);
            else if (auto* list = window->findChild<VbComboBox*>(name))
                list->setText(text);
            else
                ADD_FAILURE() << "no control " << name.toStdString();
        }
        for (const auto& [name, text] : texts)
            EXPECT_EQ(shown(name).remove(QStringLiteral("\r\n")), text) << name.toStdString();
    }

    QString shown(const QString& name) const
    {
        if (auto* box = window->findChild<VbTextBox*>(name))
            return box->text();
        if (auto* label = window->findChild<VbLabel*>(name))
            return label->caption();
        if (auto* list = window->findChild<VbComboBox*>(name))
            return list->text();
        return {};
    }

    void tick(const char* name)
    {
        auto* box = control<VbCheckBox>(name);
        if (box->value() != 1)
            Click(box);
        EXPECT_EQ(box->value(), 1) << name;
    }

    // Opens the case's window with the type's layout and the longest texts;
    // returns the print button's click.
    std::function<void()> fillIn(const PaperCase& c)
    {
        switch (c.kind) {
        case Kind::Cheque: return cheque(c);
        case Kind::DepositSlip: return depositSlip(c);
        case Kind::TransferVoucher: return transferVoucher(c);
        case Kind::Endorsement: return endorsement(c);
        }
        return {};
    }

    // Shows the window and gives its template the case's layout: picked
    // from the printer-type list, or, for a type the list does not offer (a
    // new template's own type, or one stored by another program), written by
    // the same template action the pick runs.
    template <typename Form> Form& open(std::unique_ptr<Form> form, const PaperCase& c)
    {
        Form& shown = *form;
        window = std::move(form);
        window->show();
        QApplication::processEvents();
        auto* types = control<VbComboBox>("Com_Printer");
        if (c.constructionBank) {
            types->setText(c.printerType);
            Click(control<VbCommandButton>("Cmd_JS"));
        } else if (types->findText(c.printerType) >= 0) {
            Pick(types, c.printerType);
        } else {
            const TemplateResult result = shown.templates().ApplyPrinterDefaults(c.printerType);
            EXPECT_EQ(result.status, TemplateStatus::Done);
        }
        EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
        return shown;
    }

    std::function<void()> cheque(const PaperCase& c)
    {
        SeedTemplates(dir.db());
        ChequePrintCommand::Attach(open(std::make_unique<FrmCheck>(), c));
        for (const char* option : {"ChK_Counterfoil", "ChK_CounterfoilDate", "Chk_Date", "Chk_BankName",
                                   "Chk_Account", "Chk_CapticalMoney", "Chk_LowerMoney"})
            tick(option);
        Paste(control<VbTextBox>("Txt_Money"), QStringLiteral("99999999.99"));
        const QString payee = twoLines("checkformat", "存根收款人每行字数");
        show({{"Txt_AppendInfo", Chinese(12)},
              {"Txt_AppendInfo1", Chinese(12)},
              {"Txt_AppendInfo2", Chinese(12)},
              {"Txt_Payee", payee},
              {"Lbl_Payee", payee},
              {"Txt_Purpose", Chinese(12)},
              {"Lbl_Purpose", Chinese(12)},
              {"Lbl_BankName", twoLines("checkformat", "票面付款行名称每行字数")},
              {"Lbl_Remitter", Digits(21)},
              {"Txt_Psd", Digits(20)}});
        return [this] { Click(control<VbCommandButton>("Img_Print")); };
    }

    std::function<void()> depositSlip(const PaperCase& c)
    {
        SeedMotherTemplate(dir.db(), DepositSlipKind());
        open(std::make_unique<FrmReckoning>(), c);
        if (c.slipVariantTwo)
            Click(control<VbCommandButton>("Cmd_Common1"));
        for (const char* option : {"ChK_LeftDate", "Chk_Date", "Chk_BillClass"})
            tick(option);
        Paste(control<VbTextBox>("Txt_Money"), QStringLiteral("99999999.99"));
        auto lines = [this](const char* field) {
            return twoLines(QStringLiteral("Reckoning"), QString::fromUtf8(field) + QStringLiteral("每行字数"));
        };
        // The right copy first: its boxes copy themselves into the left copy.
        show({{"Txt_RemitterFullName", lines("右联出票人全称")},
              {"Lbl_RemitterAccount", Digits(21)},
              {"Txt_RemitterBank", lines("右联出票人开户银行")},
              {"Txt_CheckTakerFullName", lines("右联收款人全称")},
              {"Lbl_CheckTakerAccount", Digits(21)},
              {"Txt_CheckTakerBank", lines("右联收款人开户银行")},
              {"Lbl_BillClass", Chinese(6)},
              {"Txt_Sheet", Digits(3)},
              {"Txt_CheckCode", Digits(8)},
              {"Txt_Backup", Chinese(12)},
              {"Txt_RemitterFN", lines("左联出票人全称")},
              {"Lbl_RemitterA", Digits(21)},
              {"Txt_RemitterB", lines("左联出票人开户银行")},
              {"Txt_CheckTakerFN", lines("左联收款人全称")},
              {"Lbl_CheckTakerA", Digits(21)},
              {"Txt_CheckTakerB", lines("左联收款人开户银行")},
              {"Txt_BillC", Chinese(6)},
              {"Tx_Sheet", Digits(3)},
              {"Txt_CheckC", Digits(8)}});
        return [this] { Click(control<VbCommandButton>("Img_Print")); };
    }

    std::function<void()> transferVoucher(const PaperCase& c)
    {
        SeedTeleCredenceTemplates(dir.db());
        open(std::make_unique<FrmTeleCredence>(), c);
        for (const char* option : {"Chk_General", "Chk_Urgency", "Chk_Date"})
            tick(option);
        Paste(control<VbTextBox>("Txt_Money"), QStringLiteral("99999999.99"));
        auto lines = [this](const char* field) {
            return twoLines(QStringLiteral("TelCredence"), QString::fromUtf8(field) + QStringLiteral("每行字数"));
        };
        show({{"Txt_RemitterFullName", lines("汇款人全称")},
              {"Lbl_RemitterAccount", Digits(21)},
              {"Txt_Province", Chinese(8)},
              {"Txt_City", lines("汇出地点县")},
              {"Txt_RemitterBank", lines("汇出银行名称")},
              {"Txt_PayeeFullName", lines("收款人全称")},
              {"Lbl_PayeeAccount", Digits(21)},
              {"Txt_ProvinceIn", Chinese(8)},
              {"Txt_CityIn", lines("汇入地点县")},
              {"Txt_CheckTakerBank", lines("汇入银行名称")},
              {"Txt_Psd", Digits(16)},
              {"Lbl_Purpose", Chinese(12)}});
        return [this] { Click(control<VbCommandButton>("Img_Print")); };
    }

    std::function<void()> endorsement(const PaperCase& c)
    {
        SeedMotherTemplate(dir.db(), EndorsementKind());
        open(std::make_unique<FrmCheckBook>(), c);
        for (const char* option : {"ChK_LeftDate", "Chk_Date"})
            tick(option);
        const QString authority = twoLines(QStringLiteral("CheckBook"), QStringLiteral("发证机关每行字数"));
        show({{"Txt_Book1", Chinese(24)},
              {"Txt_ID1", Digits(18)},
              {"Txt_Backup11", Chinese(12)},
              {"Txt_Backup12", Chinese(12)},
              {"Txt_Backup13", Chinese(12)},
              {"Txt_Year1", QStringLiteral("2024")},
              {"Txt_Month1", QStringLiteral("12")},
              {"Txt_Day1", QStringLiteral("28")},
              {"Txt_Book2", Chinese(24)},
              {"Txt_ID2", Digits(18)},
              {"Txt_Backup21", Chinese(12)},
              {"Txt_Backup22", Chinese(12)},
              {"Txt_Backup23", Chinese(12)},
              {"Txt_Year2", QStringLiteral("2024")},
              {"Txt_Month2", QStringLiteral("12")},
              {"Txt_Day2", QStringLiteral("28")},
              {"Txt_IDName", Chinese(5)},
              {"Txt_Auth", authority},
              {"Cmb_ID", Digits(28)}});
        return [this] { Click(control<VbCommandButton>("Img_Print")); };
    }

    // The rows of the case's printed-record table.
    int logRows(const PaperCase& c)
    {
        static const char* const tables[] = {"checkinfo", "ReckoningInfo", "TelCredenceInfo", "CheckBookInfo"};
        const auto rows = dir.db().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tables[int(c.kind)]));
        return rows.isEmpty() ? -1 : rows.first().value(0).toInt();
    }

    TempProgramDir dir;
    std::unique_ptr<VbForm> window;
};

// The characters of texts, blanks left out, as the PDF's words spell them.
QString CharactersOf(const QStringList& texts)
{
    QString all;
    for (const QString& t : texts)
        for (const QChar ch : FoldCjkRadicals(t))
            if (!ch.isSpace())
                all += ch;
    return all;
}

// The characters of `all` that `some` lacks, each as often as it lacks it.
QString Lacking(QString some, const QString& all)
{
    QString lacking;
    for (const QChar ch : all) {
        const qsizetype at = some.indexOf(ch);
        if (at < 0)
            lacking += ch;
        else
            some.remove(at, 1);
    }
    return lacking;
}

TEST_P(EveryFieldOnThePaper, EveryTextLiesInsideThePrintableAreaOrThePrintIsRefused)
{
    const PaperCase c = GetParam();
    const std::function<void()> print = fillIn(c);
    ASSERT_FALSE(HasFailure());
    ScriptedPrinterDialog printers;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());

    // Each field off the sheet is refused by name on the printer the dialog
    // hands over, after the question (answered OK) and before the page: no
    // PDF, no row. Emptied, the next one is refused, till none is left.
    QList<OffSheetField> offSheet = OffTheSheet(c);
    for (int attempt = 0; !offSheet.isEmpty(); ++attempt) {
        const QString refusedPdf = tmp.filePath(QStringLiteral("refused%1.pdf").arg(attempt));
        printers.setNextAnswerOk(PdfPrintDevice(refusedPdf, 600));
        dir.boxes.clear();
        dir.boxes.setNextAnswer(MsgResult::Ok);
        print();
        ASSERT_EQ(dir.boxes.shown().size(), 2) << dir.boxes.texts().join('|').toStdString();
        EXPECT_EQ(dir.boxes.shown().first().text, QStringLiteral("是否保存记录"));
        const MsgBoxRequest& refusal = dir.boxes.shown().last();
        EXPECT_EQ(refusal.buttons, MsgButtons::OkOnly);
        const auto named = std::find_if(offSheet.cbegin(), offSheet.cend(), [&](const OffSheetField& f) {
            return refusal.text == f.field + QStringLiteral("超出纸张边缘，请调整打印位置!");
        });
        ASSERT_NE(named, offSheet.cend()) << "refused: " << refusal.text.toStdString();
        EXPECT_FALSE(QFile::exists(refusedPdf));
        EXPECT_EQ(logRows(c), 0);
        show({{named->control, QString()}});
        offSheet.removeAt(named - offSheet.cbegin());
    }

    // What the print draws, recorded.
    auto recording = std::make_shared<RecordingPrintDevice>(600, 600);
    printers.setNextAnswerOk(recording);
    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Cancel); // not logged
    print();
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
    ASSERT_TRUE(recording->ended());
    // Every printer dialog of the case showed the page the print set up.
    const QList<PrintCall> papers = recording->callsOf(PrintCall::Kind::SetPaper);
    const QList<PrintCall> orientations = recording->callsOf(PrintCall::Kind::SetOrientation);
    ASSERT_FALSE(papers.isEmpty());
    ASSERT_FALSE(orientations.isEmpty());
    ASSERT_FALSE(printers.pagesShown().isEmpty());
    for (const PrintPage& shown : printers.pagesShown()) {
        EXPECT_EQ(shown.paper, papers.last().paper);
        EXPECT_EQ(shown.orientation, orientations.last().orientation);
    }
    QStringList drawn;
    for (const PrintCall& call : recording->textOuts())
        drawn << call.drawnText;

    // The same print on a PDF printer as the dialog returns it.
    const QString pdf = tmp.filePath(QStringLiteral("form.pdf"));
    const std::shared_ptr<QtPrintDevice> device = PdfPrintDevice(pdf, 600);
    printers.setNextAnswerOk(device);
    dir.boxes.clear();
    dir.boxes.setNextAnswer(MsgResult::Cancel);
    print();
    ASSERT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});

    QString error;
    const QList<PdfPage> pages = ReadPdfWords(pdf, &error);
    ASSERT_EQ(pages.size(), 1) << error.toStdString();
    const PdfPage& page = pages.first();
    // The page the print set up, and the part of it the printer can print.
    const QPageLayout layout = device->printer().pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    EXPECT_NEAR(page.size.width(), paper.width(), 1.0);
    EXPECT_NEAR(page.size.height(), paper.height(), 1.0);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    // pdftotext's boxes are the font's cells, not the ink: a cell may touch
    // the edge by less than a point (a Chinese character's side bearing).
    constexpr double kTolerance = 1.0; // points

    for (const PdfWord& word : page.words)
        EXPECT_TRUE(printable.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(word.box))
            << word.text.toStdString() << " at (" << word.box.left() << ", " << word.box.top() << ")-("
            << word.box.right() << ", " << word.box.bottom() << ") on a page of " << paper.width() << " x "
            << paper.height() << " points";

    // Nothing fell off the sheet altogether.
    QStringList read;
    for (const PdfWord& word : page.words)
        read << word.text;
    EXPECT_EQ(Lacking(CharactersOf(read), CharactersOf(drawn)), QString()) << "drawn but not on the page";
    EXPECT_EQ(Lacking(CharactersOf(drawn), CharactersOf(read)), QString()) << "on the page but not drawn";
}

// Test names: the kind, the type's place in the printer-type list (1 to 8)
// and the variant or layout set, e.g. DepositSlip_Type1_VariantTwo.
std::string CaseName(const ::testing::TestParamInfo<PaperCase>& info)
{
    static const char* const kinds[] = {"Cheque", "DepositSlip", "TransferVoucher", "Endorsement"};
    const PaperCase& c = info.param;
    std::string name = std::string(kinds[int(c.kind)]) + "_Type"
                       + std::to_string(AllPrinterFeedTypes().indexOf(c.printerType) + 1);
    if (c.kind == Kind::DepositSlip)
        name += c.slipVariantTwo ? "_VariantTwo" : "_VariantOne";
    if (c.constructionBank)
        name += "_ConstructionBank";
    return name;
}

INSTANTIATE_TEST_SUITE_P(KindsTypesAndVariants, EveryFieldOnThePaper, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
