// The cheque's position editors: what typing into them and clicking their
// spinners stores, the messages of refused values, the write-back of a
// selection, the font size and the two-line wrap of the preview.
#include "ChequeWindowFixture.h"

#include "bills/cheque/ChequeAdjuster.h"
#include "bills/common/PostInput.h"
#include "platform/forms/VbUpDown.h"

#include <QToolButton>

namespace cheque_test {
namespace {

// Expected captions for wrapped previews are built as left(n) + kCrLf + mid(n), so a wrap is
// checked together with the exact break it inserts.
const QString kCrLf = QStringLiteral("\r\n");
// The refusal texts that expectMessage compares against. The position pair is used for Txt_up,
// Txt_Left, Txt_WUp and Txt_WLeft, and the spacing pair for Txt_Between, including when it holds a
// font size.
const QString kPositionNotNumber = QStringLiteral("输入的位置必须是数据型数据，请重输!");
const QString kPositionTooLarge = QStringLiteral("输入的位置值必须小于400毫米，请重输!");
const QString kSpacingNotNumber = QStringLiteral("输入的间隔距必须是数据型数据，请重输!");
const QString kSpacingTooLarge = QStringLiteral("输入的间隔距值必须小于400毫米，请重输!");
const QString kCountNotNumber = QStringLiteral("输入的每行字数必须是数据型数据，请重输!");
const QString kCountNegative = QStringLiteral("每行字数必须大于0，请重输!");

// Fourteen characters.
const QString kBank = QStringLiteral("中国农业银行北京市海淀区支行");

// Fixture for the editor tests. Each test writes columns of the row whose 状态 is '1' before
// openAdjuster, then drives the editors and reads that same row back to see what an edit stored.
class AdjusterEdit : public ChequeWindowTest {
protected:
    // Boxes shown while the window opens are dropped here, so expectMessage sees only the boxes
    // raised by the edits that follow.
    FrmCheck& openAdjuster()
    {
        open();
        dir.boxes.clear();
        return *window;
    }

    VbUpDown* spinner(const QString& name) { return window->control<VbUpDown>(name); }
    // The column name goes in as a quoted identifier and the value is bound as a parameter. The
    // tests pass QVariant() here to leave a column without a value.
    void setStored(const QString& column, const QVariant& value)
    {
        dir.db().execute(QStringLiteral("UPDATE checkformat SET \"%1\" = ? WHERE 状态 = '1'").arg(column), {value});
    }
    // With no row whose 状态 is '1' this returns an invalid QVariant, and stored() then reads it as
    // 0.
    QVariant storedValue(const QString& column)
    {
        const auto rows = dir.db().query(
            QStringLiteral("SELECT \"%1\" FROM checkformat WHERE 状态 = '1'").arg(column));
        return rows.isEmpty() ? QVariant() : rows.first().value(0);
    }
    double stored(const QString& column) { return storedValue(column).toDouble(); }

    // The operator replaces the editor's whole text at once (selects all,
    // then types or deletes).
    void replace(VbTextBox* target, const QString& text)
    {
        // Ctrl+A then one input-method commit puts the whole text in as a single edit, unlike the
        // key-by-key typing in KeystrokesRoundOnlyWhenTheTenthMoves. An empty text is entered as
        // Delete on the selection instead of a commit.
        QWidget* editor = target->editWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Delete);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
    }
    void doubleClick(QWidget* w)
    {
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }

    // The one box shown, with its settings; "" when none was shown.
    void expectMessage(const QString& text)
    {
        // The empty case checks texts() and prints every text on failure, so a box that was not
        // expected shows up by its wording.
        if (text.isEmpty()) {
            EXPECT_TRUE(dir.boxes.texts().isEmpty()) << dir.boxes.texts().join('|').toStdString();
            return;
        }
        // Exactly one box: an edit that raises its message twice fails here rather than passing on
        // the first.
        ASSERT_EQ(dir.boxes.shown().size(), 1) << dir.boxes.texts().join('|').toStdString();
        const MsgBoxRequest& shown = dir.boxes.shown().first();
        EXPECT_EQ(shown.text, text);
        // Every refusal box is checked for the shared title, an OK button only and no icon.
        EXPECT_EQ(shown.title, kBoxTitle);
        EXPECT_EQ(shown.buttons, MsgButtons::OkOnly);
        EXPECT_EQ(shown.icon, MsgIcon::None);
    }
};

// ------------------------------------------------ placement and whole offset

struct OffsetCase {
    // Object name of the edited text box; columnOf and spinnerOf map it to its stored column and
    // its spinner.
    const char* editor;
    const char* typed;
    const char* text; // the editor's text afterwards
    double stored;    // the column afterwards (12.2 before)
    // The spinner counts tenths, so 12.2 is 122 and 12.8 is 128.
    int spinner;      // 122 before
    // When both flags are set the not-a-number message is the one expected, by the order of the
    // ternary in the test.
    bool notNumber;
    bool tooLarge;
};

// Names each instantiated case by its editor and typed text in gtest's output.
void PrintTo(const OffsetCase& c, std::ostream* out)
{
    *out << c.editor << " \"" << c.typed << '"';
}

class AdjusterOffsetEdit : public AdjusterEdit, public ::testing::WithParamInterface<OffsetCase> {
protected:
    // Any name other than the three tested falls through to the whole-offset left column, which is
    // how Txt_WLeft is mapped; spinnerOf does the same.
    static QString columnOf(const QString& editor)
    {
        if (editor == QLatin1String("Txt_up"))
            return QStringLiteral("票面收款人与上");
        if (editor == QLatin1String("Txt_Left"))
            return QStringLiteral("票面收款人与左");
        if (editor == QLatin1String("Txt_WUp"))
            return QStringLiteral("支票整体与上");
        return QStringLiteral("支票整体与左");
    }
    static QString spinnerOf(const QString& editor)
    {
        if (editor == QLatin1String("Txt_up"))
            return QStringLiteral("UpDown_up");
        if (editor == QLatin1String("Txt_Left"))
            return QStringLiteral("UpDown_Left");
        if (editor == QLatin1String("Txt_WUp"))
            return QStringLiteral("UpDown_WUp");
        return QStringLiteral("UpDown_WLeft");
    }
};

TEST_P(AdjusterOffsetEdit, TypedValuesAreCheckedRoundedAndStoredAtOnce)
{
    const OffsetCase& c = GetParam();
    const QString editor = QString::fromUtf8(c.editor);
    const QString column = columnOf(editor);
    // All four placement columns start at 12.2, so every case begins from text 12.2 and spinner
    // 122 whichever editor it edits.
    for (const char* name : {"票面收款人与上", "票面收款人与左", "支票整体与上", "支票整体与左"})
        setStored(QString::fromUtf8(name), 12.2);
    openAdjuster();
    // Picking the face payee and then the whole offset enables the field editors and the
    // whole-offset editors together, because the whole offset leaves the field open.
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    Pick(combo("Cmb_Position"), QStringLiteral("支票整体位置调整"));
    VbTextBox* target = window->control<VbTextBox>(editor);
    ASSERT_EQ(target->text(), QStringLiteral("12.2"));
    ASSERT_EQ(spinner(spinnerOf(editor))->value(), 122);
    // Focus is moved away first, so the check below can see a refusal pull focus back into the
    // edited box.
    combo("Cmb_Payee")->setFocus();

    replace(target, QString::fromUtf8(c.typed));

    EXPECT_EQ(target->text(), QString::fromUtf8(c.text));
    EXPECT_DOUBLE_EQ(stored(column), c.stored);
    EXPECT_EQ(spinner(spinnerOf(editor))->value(), c.spinner);
    // After a refusal the typed text stays and the column keeps 12.2, except on the whole-offset
    // editors, where a non-number is replaced by 0 and 0 is stored.
    expectMessage(c.notNumber ? kPositionNotNumber : c.tooLarge ? kPositionTooLarge : QString());
    if (c.notNumber || c.tooLarge)
        EXPECT_EQ(window->focusWidget(), target->editWidget());
}

// 400 is accepted and 400.01 refused, so the limit includes 400. On Txt_up, -500 leaves the
// spinner at -4000, while on Txt_WLeft -550 gives -5500 and -700 stops at -6000, so the two
// spinner kinds have different lower limits.
INSTANTIATE_TEST_SUITE_P(
    Typed, AdjusterOffsetEdit,
    ::testing::Values(
        // The spinner stays at 122: the text keeps all its digits.
        OffsetCase{"Txt_up", "12.25", "12.25", 12.25, 122, false, false},
        // The spinner moves to 128 and writes the rounded text back.
        OffsetCase{"Txt_up", "12.75", "12.8", 12.8, 128, false, false},
        OffsetCase{"Txt_up", "400", "400", 400, 4000, false, false},
        OffsetCase{"Txt_up", "400.01", "400.01", 12.2, 122, false, true},
        OffsetCase{"Txt_Left", "-12.5", "-12.5", -12.5, -125, false, false},
        OffsetCase{"Txt_up", "", "", 12.2, 122, true, false},
        OffsetCase{"Txt_up", "-", "-", 12.2, 122, true, false},
        OffsetCase{"Txt_Left", "nan", "nan", 12.2, 122, true, false},
        // Beyond the spinner's range: stored as typed, the spinner at its limit.
        OffsetCase{"Txt_up", "-500", "-500", -500, -4000, false, false},
        // The whole offset puts 0 in after a non-number and stores it.
        OffsetCase{"Txt_WUp", "", "0", 0, 0, true, false},
        OffsetCase{"Txt_WUp", "-", "0", 0, 0, true, false},
        OffsetCase{"Txt_WLeft", "nan", "0", 0, 0, true, false},
        OffsetCase{"Txt_WLeft", "abc", "0", 0, 0, true, false},
        OffsetCase{"Txt_WUp", "12.75", "12.8", 12.8, 128, false, false},
        OffsetCase{"Txt_WUp", "400.01", "400.01", 12.2, 122, false, true},
        OffsetCase{"Txt_WLeft", "-550", "-550", -550, -5500, false, false},
        OffsetCase{"Txt_WLeft", "-700", "-700", -700, -6000, false, false}));

// Each arrow click is one tenth, and the text and the column follow the spinner. From 105, one
// step up gives 106, text 10.6 and 10.6 stored; two steps down give 104 and 10.4.
TEST_F(AdjusterEdit, ASpinnerClickStoresTheNextTenth)
{
    setStored("票面收款人与上", 10.5);
    openAdjuster();
    // The double-click on the face payee's preview label selects that field for the Txt_up editor.
    doubleClick(label("Lbl_Payee"));
    ASSERT_EQ(spinner("UpDown_up")->value(), 105);
    QTest::mouseClick(spinner("UpDown_up")->upArrow(), Qt::LeftButton);
    EXPECT_EQ(spinner("UpDown_up")->value(), 106);
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("10.6"));
    EXPECT_DOUBLE_EQ(stored("票面收款人与上"), 10.6);
    QTest::mouseClick(spinner("UpDown_up")->downArrow(), Qt::LeftButton);
    QTest::mouseClick(spinner("UpDown_up")->downArrow(), Qt::LeftButton);
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("10.4"));
    EXPECT_DOUBLE_EQ(stored("票面收款人与上"), 10.4);
}

TEST_F(AdjusterEdit, KeystrokesRoundOnlyWhenTheTenthMoves)
{
    setStored("票面收款人与上", 12.3);
    openAdjuster();
    doubleClick(label("Lbl_Payee"));
    QWidget* editor = box("Txt_up")->editWidget();
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_4);
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("12.34"));
    EXPECT_DOUBLE_EQ(stored("票面收款人与上"), 12.34);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_6);
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("12.4"));
    EXPECT_DOUBLE_EQ(stored("票面收款人与上"), 12.4);
}

TEST_F(AdjusterEdit, ASelectionWritesTheStoredValueBackRoundedOnlyWhenTheSpinnerMoves)
{
    setStored("票面用途与上", 4.03);
    setStored("票面收款人与上", 4);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("票面用途"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(stored("票面用途与上"), 4);

    setStored("票面用途与上", 4.03);
    Pick(combo("Cmb_Position"), QStringLiteral("票面收款人"));
    Pick(combo("Cmb_Position"), QStringLiteral("票面用途"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("4.03"));
    EXPECT_DOUBLE_EQ(stored("票面用途与上"), 4.03);
}

// The three counterfoil date parts read and write one shared top column, while each keeps its own
// left column. The month's top edit shows when the year is selected, and the year's left column
// keeps its 5.
TEST_F(AdjusterEdit, TheDatePartsShareTheirTopColumn)
{
    setStored("存根年与左", 5);
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根月"));
    replace(box("Txt_up"), QStringLiteral("30"));
    replace(box("Txt_Left"), QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(stored("存根日期与上"), 30);
    EXPECT_DOUBLE_EQ(stored("存根月与左"), 40);
    EXPECT_DOUBLE_EQ(stored("存根年与左"), 5);
    Pick(combo("Cmb_Position"), QStringLiteral("存根年"));
    EXPECT_EQ(box("Txt_up")->text(), QStringLiteral("30"));
    EXPECT_EQ(box("Txt_Left")->text(), QStringLiteral("5"));
}

// ------------------------------------------------ font size and spacing

TEST_F(AdjusterEdit, AFontSizeIsStoredAndDrawnOnThePreview)
{
    // The counterfoil payee's Txt_Between holds a font size, stored as typed and applied to the
    // Txt_Payee preview when it is above 0.
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    VbTextBox* size = box("Txt_Between");
    replace(size, QStringLiteral("10.5"));
    EXPECT_EQ(spinner("UpDown_Between")->value(), 105);
    EXPECT_DOUBLE_EQ(stored("存根收款人字体大小"), 10.5);
    EXPECT_FLOAT_EQ(box("Txt_Payee")->fontSize(), 10.5f);

    // 0 is stored; the preview keeps its font.
    replace(size, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(stored("存根收款人字体大小"), 0);
    EXPECT_FLOAT_EQ(box("Txt_Payee")->fontSize(), 10.5f);

    // 400 is the largest accepted value and raises no box.
    replace(size, QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(stored("存根收款人字体大小"), 400);
    expectMessage({});

    // 401 is refused: the text stays as typed, the column keeps 400 and the spacing limit message
    // is shown.
    replace(size, QStringLiteral("401"));
    EXPECT_DOUBLE_EQ(stored("存根收款人字体大小"), 400);
    EXPECT_EQ(size->text(), QStringLiteral("401"));
    expectMessage(kSpacingTooLarge);

    // The earlier box is dropped so the next expectMessage can require exactly one box.
    dir.boxes.clear();
    replace(size, QStringLiteral("abc"));
    EXPECT_EQ(size->text(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(stored("存根收款人字体大小"), 400);
    expectMessage(kSpacingNotNumber);
}

TEST_F(AdjusterEdit, SpacingsAndThePasswordSizeChangeNoPreview)
{
    openAdjuster();
    const float payee = box("Txt_Payee")->fontSize();
    const float words = label("Lbl_Money")->fontSize();
    const float password = box("Txt_Psd")->fontSize();
    // A click on the money-input control selects the amount in figures, for which Txt_Between is
    // the character spacing.
    QTest::mouseClick(window->postInputMoney(), Qt::LeftButton);
    replace(box("Txt_Between"), QStringLiteral("4.6"));
    EXPECT_DOUBLE_EQ(stored("小写金额字符间距"), 4.6);
    EXPECT_EQ(spinner("UpDown_Between")->value(), 46);

    // For the password field the roles are the other way round from the payee's: Txt_Zs stores the
    // font size and Txt_Between the spacing.
    doubleClick(box("Txt_Psd"));
    replace(box("Txt_Zs"), QStringLiteral("11"));
    EXPECT_DOUBLE_EQ(stored("支票密码字体大小"), 11);
    replace(box("Txt_Between"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(stored("支票密码间距"), 3);

    // None of these three columns changes the font of any preview control.
    EXPECT_FLOAT_EQ(box("Txt_Payee")->fontSize(), payee);
    EXPECT_FLOAT_EQ(label("Lbl_Money")->fontSize(), words);
    EXPECT_FLOAT_EQ(box("Txt_Psd")->fontSize(), password);
    expectMessage({});
}

// 附加信息第二行 has no spacing or count column. The editors left shown by 存根收款人 must then write no
// column, neither its own nor the payee's, and must not rewrap the payee preview.
TEST_F(AdjusterEdit, AnExtraEditorLeftShownForAFieldWithoutItsColumnWritesNothing)
{
    openAdjuster();
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    Pick(combo("Cmb_Position"), QStringLiteral("附加信息第二行"));
    const auto before = dir.db().query("SELECT * FROM checkformat");
    const QString payee = box("Txt_Payee")->text();
    replace(box("Txt_Between"), QStringLiteral("12"));
    replace(box("Txt_Zs"), QStringLiteral("3"));
    EXPECT_EQ(dir.db().query("SELECT * FROM checkformat"), before);
    EXPECT_EQ(box("Txt_Payee")->text(), payee);
}

// ------------------------------------------------ characters per line

struct CountCase {
    const char* typed;
    const char* text;  // Txt_Zs afterwards
    double stored;     // 票面付款行名称每行字数
    int firstLine;     // characters before the break; -1: one line
    // The expected refusal text, or an empty string when no box is expected.
    const char* message;
};

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class AdjusterBankWrap : public AdjusterEdit, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AdjusterBankWrap, ThePayingBankIsWrappedAtTheNewCount)
{
    const CountCase& c = GetParam();
    openAdjuster();
    // The stored 12 characters per line, from the first character on.
    Type(combo("Cmb_BankName"), kBank);
    // The 14-character bank at the stored 12 per line shows 12 characters, a break, and the last
    // 2.
    ASSERT_EQ(label("Lbl_BankName")->caption(), kBank.left(12) + kCrLf + kBank.mid(12));
    // Selecting the bank by double-click loads its count into Txt_Zs without rewrapping the
    // caption.
    doubleClick(label("Lbl_BankName"));
    ASSERT_EQ(label("Lbl_BankName")->caption(), kBank.left(12) + kCrLf + kBank.mid(12));
    combo("Cmb_Payee")->setFocus();

    replace(box("Txt_Zs"), QString::fromUtf8(c.typed));

    EXPECT_EQ(box("Txt_Zs")->text(), QString::fromUtf8(c.text));
    EXPECT_DOUBLE_EQ(stored("票面付款行名称每行字数"), c.stored);
    // firstLine is -1 when the count is the bank's length or more: 14 and 20 give one line, 13
    // gives 13 characters then 1. A count of 0 gives a break before the whole name.
    const QString shown = c.firstLine < 0 ? kBank : kBank.left(c.firstLine) + kCrLf + kBank.mid(c.firstLine);
    EXPECT_EQ(label("Lbl_BankName")->caption(), shown);
    // One line is 225 twips high and two lines are 355.
    EXPECT_DOUBLE_EQ(label("Lbl_BankName")->heightTwips(), c.firstLine < 0 ? 225 : 355);
    expectMessage(QString::fromUtf8(c.message));
    // A non-empty message also means focus must be back in Txt_Zs.
    if (*c.message)
        EXPECT_EQ(window->focusWidget(), box("Txt_Zs")->editWidget());
}

// -1 is refused, yet 0 is put in the editor, stored and used for the wrap. A non-number or an
// empty text shows the message and leaves 10 in the editor, in the column and as the wrap.
INSTANTIATE_TEST_SUITE_P(Counts, AdjusterBankWrap,
                         ::testing::Values(CountCase{"10", "10", 10, 10, ""},
                                           CountCase{"20", "20", 20, -1, ""},
                                           CountCase{"14", "14", 14, -1, ""},
                                           CountCase{"13", "13", 13, 13, ""},
                                           CountCase{"0", "0", 0, 0, ""},
                                           CountCase{"-1", "0", 0, 0, "每行字数必须大于0，请重输!"},
                                           CountCase{"abc", "10", 10, 10, "输入的每行字数必须是数据型数据，请重输!"},
                                           CountCase{"", "10", 10, 10, "输入的每行字数必须是数据型数据，请重输!"}));

// Raising the count from 10 to 20 removes the break and returns the height to 225, and the spinner
// follows to 20.
TEST_F(AdjusterEdit, LoweringThenRaisingTheCountRejoinsTheBank)
{
    openAdjuster();
    Type(combo("Cmb_BankName"), kBank);
    doubleClick(label("Lbl_BankName"));
    replace(box("Txt_Zs"), QStringLiteral("10"));
    EXPECT_EQ(label("Lbl_BankName")->caption(), kBank.left(10) + kCrLf + kBank.mid(10));
    EXPECT_DOUBLE_EQ(label("Lbl_BankName")->heightTwips(), 355);
    replace(box("Txt_Zs"), QStringLiteral("20"));
    EXPECT_EQ(label("Lbl_BankName")->caption(), kBank);
    EXPECT_DOUBLE_EQ(label("Lbl_BankName")->heightTwips(), 225);
    EXPECT_EQ(spinner("UpDown_Zs")->value(), 20);
}

// Columns without a value open with 10 as the font size and 12 as the count. Both are written to
// the row and applied to the preview font without any box.
TEST_F(AdjusterEdit, ThePayingBanksUnsetColumnsLoadTheirDefaults)
{
    setStored("票面付款行名称字体大小", QVariant());
    setStored("票面付款行名称每行字数", QVariant());
    openAdjuster();
    doubleClick(label("Lbl_BankName"));
    EXPECT_EQ(box("Txt_Between")->text(), QStringLiteral("10"));
    EXPECT_EQ(box("Txt_Zs")->text(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(stored("票面付款行名称字体大小"), 10);
    EXPECT_DOUBLE_EQ(stored("票面付款行名称每行字数"), 12);
    EXPECT_FLOAT_EQ(label("Lbl_BankName")->fontSize(), 10.0f);
    expectMessage({});
}

// The wrap is applied to the preview box's own text, not the payee combo's ABC. A count of 2 on
// five characters inserts one break only, leaving three on the second line.
TEST_F(AdjusterEdit, TheCounterfoilPayeeIsWrappedFromThePreviewsOwnText)
{
    openAdjuster();
    Type(combo("Cmb_Payee"), QStringLiteral("ABC"));
    ASSERT_EQ(box("Txt_Payee")->text(), QStringLiteral("ABC"));
    replace(box("Txt_Payee"), QStringLiteral("甲乙丙丁戊"));
    Pick(combo("Cmb_Position"), QStringLiteral("存根收款人"));
    replace(box("Txt_Zs"), QStringLiteral("2"));
    EXPECT_EQ(box("Txt_Payee")->text(), QStringLiteral("甲乙") + kCrLf + QStringLiteral("丙丁戊"));
    EXPECT_EQ(combo("Cmb_Payee")->text(), QStringLiteral("ABC"));
    EXPECT_DOUBLE_EQ(stored("存根收款人每行字数"), 2);
}

// A count of 0 puts a break before the whole amount in words, so the whole amount moves to the
// second line.
TEST_F(AdjusterEdit, ACountOfZeroPutsTheAmountInWordsOnTheSecondLine)
{
    openAdjuster();
    Type(box("Txt_Money"), QStringLiteral("12"));
    const QString words = label("Lbl_Money")->caption();
    ASSERT_FALSE(words.isEmpty());
    Pick(combo("Cmb_Position"), QStringLiteral("票面大写金额"));
    replace(box("Txt_Zs"), QStringLiteral("0"));
    EXPECT_EQ(label("Lbl_Money")->caption(), kCrLf + words);
    EXPECT_DOUBLE_EQ(stored("票面大写金额每行字数"), 0);
}

} // namespace
} // namespace cheque_test
