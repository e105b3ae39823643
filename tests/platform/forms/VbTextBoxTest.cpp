/*
 * Tests VbTextBox in its single-line and multi-line forms through the widget it wraps, reached by
 * editWidget. The Change signal fires synchronously, once per edit, also for input-method commits
 * and setText, but not when the text stays the same, and it may be re-entered. Multi-line text
 * keeps CR LF. A maximum length blocks only growth by typing. The tests also cover the locked
 * state, password echo, focus and pressing on a selection.
 */
#include "FormsTestUtil.h"
#include "platform/forms/VbTextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        box = new VbTextBox(&window);
        // The single-line box is 200×20 pixels and the multi-line box 200×60, at 15 twips per
        // pixel.
        box->setTwipsGeometry(150, 150, 3000, 300);
        multi = new VbTextBox(&window, true);
        multi->setTwipsGeometry(150, 900, 3000, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    VbTextBox* box = nullptr;
    VbTextBox* multi = nullptr;
};

} // namespace

TEST_F(TextBoxTest, ChangeFiresSynchronouslyOnCodeSetAndNotOnSameText)
{
    QStringList seen;
    QObject::connect(box, &VbTextBox::Change, [&] { seen.append(box->text()); });

    box->setText(QStringLiteral("12"));
    ASSERT_EQ(seen, QStringList{QStringLiteral("12")}); // raised before setText returned
    // Setting the text it already holds raises nothing, while emptying "12" does raise Change.
    box->setText(QStringLiteral("12"));
    EXPECT_EQ(seen.size(), 1);
    box->setText(QString());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("12"), QString()}));
}

TEST_F(TextBoxTest, ChangeIsReentrant)
{
    // A handler that empties the box, as a check made while typing does.
    QStringList seen;
    // The handler calls setText from inside Change. This raises a second, nested Change with the
    // empty text, and the wrapped line edit ends up empty as well.
    QObject::connect(box, &VbTextBox::Change, [&] {
        seen.append(box->text());
        if (box->text() == QLatin1String("x"))
            box->setText(QString());
    });

    QTest::keyClicks(box, QStringLiteral("x"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("x"), QString()}));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(qobject_cast<QLineEdit*>(box->editWidget())->text(), QString());
}

TEST_F(TextBoxTest, TypingRaisesChangePerKeystrokeAndChineseByInputMethod)
{
    int changes = 0;
    QObject::connect(box, &VbTextBox::Change, [&] { ++changes; });
    // Four keystrokes raise four Change signals. A three-character input-method commit raises one,
    // and Backspace raises one.
    QTest::keyClicks(box, QStringLiteral("48.3"));
    EXPECT_EQ(changes, 4);
    CommitText(box, QStringLiteral("收款人"));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(box->text(), QStringLiteral("48.3收款人"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(box->text(), QStringLiteral("48.3收款"));
}

TEST_F(TextBoxTest, MultiLineKeepsCrLfFromCodeAndFromEnter)
{
    const QString wrapped = QStringLiteral("北京市第一\r\n建筑公司");
    multi->setText(wrapped);
    EXPECT_EQ(multi->text(), wrapped);
    auto* editor = qobject_cast<QPlainTextEdit*>(multi->editWidget());
    ASSERT_NE(editor, nullptr);
    // "\r\n" is shown as a single line break, giving two blocks, and text() returns the CR LF
    // unchanged.
    EXPECT_EQ(editor->document()->blockCount(), 2); // shown as two lines, no empty line

    multi->setText(QString());
    QStringList seen;
    QObject::connect(multi, &VbTextBox::Change, [&] { seen.append(multi->text()); });
    QTest::keyClicks(multi, QStringLiteral("ab"));
    QTest::keyClick(multi, Qt::Key_Return);
    QTest::keyClicks(multi, QStringLiteral("c"));
    EXPECT_EQ(multi->text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(seen.last(), QStringLiteral("ab\r\nc"));
    // Enter is stored as "\r\n", and Change already fires with "ab\r\n" before "c" is typed.
    EXPECT_TRUE(seen.contains(QStringLiteral("ab\r\n")));

    // Enter in a single-line box adds nothing.
    box->setText(QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("ab"));
}

// Max length: a longer text set by code stays, typing cannot grow the text,
// deleting works, for both kinds of box.
class MaxLengthTest : public TextBoxTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter false tests the single-line box and true the multi-line box.
    VbTextBox* subject() { return GetParam() ? multi : box; }
};

TEST_P(MaxLengthTest, OnlyStopsGrowth)
{
    VbTextBox* b = subject();
    b->setText(QStringLiteral("12345678901"));
    // A maximum of 8 set under an 11-character text leaves that text whole.
    b->setMaxLength(8);
    EXPECT_EQ(b->maxLength(), 8);
    EXPECT_EQ(b->text(), QStringLiteral("12345678901")); // never shortened

    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClicks(b, QStringLiteral("2"));
    EXPECT_EQ(b->text(), QStringLiteral("12345678901"));
    CommitText(b, QStringLiteral("元"));
    EXPECT_EQ(b->text(), QStringLiteral("12345678901"));

    // Backspace brings the text to 10 characters, which is still over 8, so "9" is refused.
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), QStringLiteral("1234567890"));
    QTest::keyClicks(b, QStringLiteral("9")); // back to the length it had: still too long to grow
    EXPECT_EQ(b->text(), QStringLiteral("1234567890"));

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), QStringLiteral("1234567"));
    // At 7 characters, "8" makes 8 and is taken, while "9" would make 9 and is refused.
    QTest::keyClicks(b, QStringLiteral("89"));
    EXPECT_EQ(b->text(), QStringLiteral("12345678"));

    // A longer text set by code is taken whole.
    b->setText(QStringLiteral("1234567890123"));
    EXPECT_EQ(b->text(), QStringLiteral("1234567890123"));

    // Without a maximum, typing grows freely.
    b->setMaxLength(0);
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClicks(b, QStringLiteral("4"));
    EXPECT_EQ(b->text(), QStringLiteral("12345678901234"));
}

INSTANTIATE_TEST_SUITE_P(SingleAndMultiLine, MaxLengthTest, ::testing::Values(false, true));

TEST_F(TextBoxTest, MultiLineMaxLengthCountsCrLfAsTwo)
{
    // "ab" plus Enter's CR LF is already 4 characters, so "c" is refused.
    multi->setMaxLength(4);
    QTest::keyClicks(multi, QStringLiteral("ab"));
    QTest::keyClick(multi, Qt::Key_Return);
    EXPECT_EQ(multi->text(), QStringLiteral("ab\r\n"));
    QTest::keyClicks(multi, QStringLiteral("c"));
    EXPECT_EQ(multi->text(), QStringLiteral("ab\r\n"));
}

TEST_F(TextBoxTest, LockedBoxTakesNoTypingButCodeStillSets)
{
    box->setLocked(true);
    // Locking refuses typed keys, but setText still changes the text.
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QString());
    box->setText(QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

TEST_F(TextBoxTest, PasswordCharHidesTheTextOnly)
{
    box->setPasswordChar(QLatin1Char('*'));
    // Only the echo mode changes: text() still returns the typed digits, and a null QChar turns
    // the echo back to normal.
    QTest::keyClicks(box, QStringLiteral("6179"));
    EXPECT_EQ(box->text(), QStringLiteral("6179"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(box->editWidget())->echoMode(), QLineEdit::Password);
    box->setPasswordChar(QChar());
    EXPECT_EQ(qobject_cast<QLineEdit*>(box->editWidget())->echoMode(), QLineEdit::Normal);
}

TEST_F(TextBoxTest, FocusToBox)
{
    // The window is made active and waited on before focus is moved between the two boxes and
    // checked.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    multi->setFocusToBox();
    EXPECT_TRUE(multi->hasFocusInBox());
    EXPECT_FALSE(box->hasFocusInBox());
    box->setFocusToBox();
    EXPECT_TRUE(box->hasFocusInBox());
    EXPECT_FALSE(multi->hasFocusInBox());
}

// A press on the selection of a multi-line box, locked or not, starts no drag
// of it (a single-line box starts none either): the selection goes, and a
// drag of the mouse from there selects anew, as from a press anywhere else.
// The text stays as it was.
TEST_F(TextBoxTest, APressOnAMultiLineSelectionStartsNoDragButSelectsAnew)
{
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "not locked");
        // Each pass restores the text and the lock state, so both passes start from the same
        // selection.
        multi->setText(QStringLiteral("abcdef\r\nghijkl"));
        multi->setLocked(locked);
        auto* editor = qobject_cast<QPlainTextEdit*>(multi->editWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // The spy is made after setText, so the Change from that reset is not counted.
        QSignalSpy changes(multi, &VbTextBox::Change);
        // Turns a character position into the viewport point at the centre of the cursor drawn
        // there.
        const auto place = [editor](int position) {
            QTextCursor cursor(editor->document());
            cursor.setPosition(position);
            return editor->cursorRect(cursor).center();
        };
        // The press at position 2 clears the whole-text selection. Moving to position 5 then
        // selects "cde", positions 2 to 5 of "abcdef", with no text moved and no Change raised.
        QTest::mousePress(editor->viewport(), Qt::LeftButton, {}, place(2));
        ASSERT_FALSE(editor->textCursor().hasSelection()) << "the press waits to drag the selection";
        EXPECT_EQ(editor->textCursor().position(), 2);
        QTest::mouseMove(editor->viewport(), place(5));
        QTest::mouseRelease(editor->viewport(), Qt::LeftButton, {}, place(5));
        EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("cde"));
        EXPECT_EQ(multi->text(), QStringLiteral("abcdef\r\nghijkl"));
        EXPECT_EQ(changes.count(), 0);
    }
    // The single-line box has dragging turned off in its QLineEdit.
    EXPECT_FALSE(qobject_cast<QLineEdit*>(box->editWidget())->dragEnabled());
}
