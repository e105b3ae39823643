/*
 * Drives a VbComboBox with real key and mouse events in a shown, active window, and checks which
 * of its Change and Click signals fire; an EventLog records them in order. Typing and code that
 * alters the text give Change. A pick from the open list, by mouse, by Return in the list or by an
 * arrow key, gives Click alone. The wheel and adding items give nothing. The fixture fills three
 * items, one of them Chinese, and adds a line edit so that focus has somewhere to go when it
 * leaves the combo.
 */
#include "FormsTestUtil.h"
#include "platform/forms/VbComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        combo = new VbComboBox(&window);
        // 3000 by 300 twips at 150, 150 gives a 200 by 20 pixel box at 10, 10.
        combo->setTwipsGeometry(150, 150, 3000, 300);
        other = new QLineEdit(&window);
        other->setGeometry(10, 100, 100, 20);
        // Tests rely on this order: index 0 is the Chinese item, 1 is Alpha and 2 is Beta.
        for (const char* item : {"中国银行", "Alpha", "Beta"})
            combo->addItem(QString::fromUtf8(item));
        // The log watches only this combo; joined() gives the names comma separated, as in
        // "Change,Click".
        log.watch(combo, &VbComboBox::Change, QStringLiteral("Change"));
        log.watch(combo, &VbComboBox::Click, QStringLiteral("Click"));
        window.show();
        window.activateWindow();
        // The tests below check focus and type keys; an ASSERT here ends the test before any of
        // that runs if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        combo->setFocus();
    }

    // The operator opens the list and clicks an item in it.
    static void PickWithMouse(VbComboBox* c, int index)
    {
        // Clicks 4 pixels in from the left at the row's vertical centre, inside the viewport.
        // processEvents lets the pick be handled before the caller checks anything. An ASSERT
        // failure here only returns from this helper.
        c->showPopup();
        QAbstractItemView* view = c->view();
        ASSERT_TRUE(view->isVisible());
        const QRect cell = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(4, cell.center().y()));
        QApplication::processEvents();
    }

    QWidget window;
    VbComboBox* combo = nullptr;
    QLineEdit* other = nullptr;
    EventLog log;
};

} // namespace

TEST_F(ComboTest, AddingItemsSelectsNone)
{
    EXPECT_EQ(combo->text(), QString());
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(combo->listCount(), 3);
    EXPECT_EQ(combo->list(1), QStringLiteral("Alpha"));
    EXPECT_EQ(combo->list(7), QString());

    // A text set before the list is filled stays as it was.
    VbComboBox list(&window, false);
    VbComboBox typed(&window);
    typed.setText(QStringLiteral("针式打印机_纵向靠左进纸"));
    // The text is set, the box is cleared and the text is set again; the text then has to survive
    // the items being added, without the first item being selected.
    typed.clear();
    typed.setText(QStringLiteral("针式打印机_纵向靠左进纸"));
    for (const char* item : {"激光打印机_纵向居中进纸", "喷墨打印机_纵向居中进纸"}) {
        list.addItem(QString::fromUtf8(item));
        typed.addItem(QString::fromUtf8(item));
    }
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), QString());
    EXPECT_EQ(typed.listIndex(), -1);
    EXPECT_EQ(typed.text(), QStringLiteral("针式打印机_纵向靠左进纸"));
    EXPECT_EQ(log.joined(), QString());
}

TEST_F(ComboTest, TypingRaisesChangeWithoutCompletionOrClick)
{
    // With no completer, "Al" is not completed to an item name.
    EXPECT_EQ(combo->completer(), nullptr);
    QTest::keyClicks(combo, QStringLiteral("Al"));
    EXPECT_EQ(combo->text(), QStringLiteral("Al")); // not completed to "Alpha"
    CommitText(combo, QStringLiteral("中"));
    EXPECT_EQ(combo->text(), QStringLiteral("Al中"));
    // One Change for each of the two keys and one for the committed character.
    EXPECT_EQ(log.joined(), QStringLiteral("Change,Change,Change"));
    EXPECT_EQ(combo->listIndex(), -1);
}

TEST_F(ComboTest, ReturnAndLeavingAfterTypingAnItemGiveNoClickAndInsertNothing)
{
    QTest::keyClicks(combo, QStringLiteral("Beta"));
    QTest::keyClick(combo, Qt::Key_Return);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(combo->hasFocus());

    // Keys sent straight to the line edit append to the kept text, giving "Betax".
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
    QTest::keyClick(combo, Qt::Key_Enter);
    // The count staying at 3 shows that neither Return nor Enter inserts the typed text as a new
    // item, even when it matches an item or follows a change of focus.
    EXPECT_EQ(combo->listCount(), 3);
    EXPECT_EQ(log.entries.count(QStringLiteral("Click")), 0);
    EXPECT_EQ(combo->text(), QStringLiteral("Betax"));
}

TEST_F(ComboTest, CodeSetTextRaisesChangeOnlyWhenTheTextChanges)
{
    combo->setText(QStringLiteral("Beta"));
    EXPECT_EQ(log.joined(), QStringLiteral("Change"));
    // A text equal to an item selects it; "Beta" is index 2.
    EXPECT_EQ(combo->listIndex(), 2);
    // Setting the same text again adds no Change; a text that matches no item adds one and sets
    // the index to -1.
    combo->setText(QStringLiteral("Beta"));
    combo->setText(QStringLiteral("无此银行"));
    EXPECT_EQ(log.joined(), QStringLiteral("Change,Change"));
    EXPECT_EQ(combo->listIndex(), -1);
    // Selecting by index changes the text without raising Change.
    combo->setListIndex(1);
    EXPECT_EQ(combo->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(log.joined(), QStringLiteral("Change,Change"));
}

TEST_F(ComboTest, MouseWheelChangesNothing)
{
    combo->setText(QStringLiteral("Alpha"));
    log.entries.clear();
    // Turns the wheel both ways; neither step may move the selection or raise a signal.
    TurnWheel(combo, 1);
    TurnWheel(combo, -1);
    EXPECT_EQ(combo->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(log.joined(), QString());
}

TEST_F(ComboTest, PickFromTheListGivesClickAndNoChange)
{
    QTest::keyClicks(combo, QStringLiteral("Al"));
    // The typed "Al" is left in place so that the pick must replace it; the log is cleared so that
    // only the pick's signals are counted.
    log.entries.clear();
    QString textInClick;
    // Reads the text from inside the Click handler, to see what a handler would see.
    QObject::connect(combo, &VbComboBox::Click, [&] { textInClick = combo->text(); });

    PickWithMouse(combo, 2);
    EXPECT_EQ(log.joined(), QStringLiteral("Click"));
    EXPECT_EQ(textInClick, QStringLiteral("Beta")); // the text holds the pick when Click runs
    EXPECT_EQ(combo->listIndex(), 2);

    // The same item again is a pick too.
    PickWithMouse(combo, 2);
    EXPECT_EQ(log.joined(), QStringLiteral("Click,Click"));

    // Chinese item, picked with the keyboard inside the open list.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // setCurrentIndex only highlights the row; the Return key is what picks it.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(log.joined(), QStringLiteral("Click,Click,Click"));
    EXPECT_EQ(combo->text(), QStringLiteral("中国银行"));

    // Stepping to the next item with the arrow key is a keyboard pick as well.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(log.joined(), QStringLiteral("Click,Click,Click,Click"));
}

TEST_F(ComboTest, DropDownListPicksAndCodeSelects)
{
    // Built with false, as in AddingItemsSelectsNone; a top of 2400 twips puts it 160 pixels down,
    // below the fixture's combo.
    VbComboBox list(&window, false);
    list.setTwipsGeometry(150, 2400, 2400, 300);
    list.addItem(QStringLiteral("支票"));
    list.addItem(QStringLiteral("进帐单"));
    list.show();
    // A log of its own, because the fixture's log watches only the fixture's combo.
    EventLog listLog;
    listLog.watch(&list, &VbComboBox::Change, QStringLiteral("Change"));
    listLog.watch(&list, &VbComboBox::Click, QStringLiteral("Click"));

    list.setText(QStringLiteral("进帐单"));
    EXPECT_EQ(list.listIndex(), 1);
    // The wheel moves neither the selection set by code nor the text, and raises nothing.
    TurnWheel(&list, 1);
    EXPECT_EQ(list.text(), QStringLiteral("进帐单"));
    EXPECT_EQ(listLog.joined(), QString());

    PickWithMouse(&list, 0);
    EXPECT_EQ(list.text(), QStringLiteral("支票"));
    EXPECT_EQ(listLog.joined(), QStringLiteral("Click"));
}
