/*
 * Checks the order in which clickable controls raise Click and DblClick. A parameterised fixture
 * builds each control kind in a shown window through its Clickable's make function, which also
 * hooks the control's Click and DblClick signals to an EventLog. Each test feeds mouse events
 * either straight to the control or through the window handle, and then compares the joined log.
 * Separate tests cover a label lying on a picture box, buttons and check boxes under
 * double-clicks, and check box values set from code.
 */
#include "FormsTestUtil.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One clickable control kind: makes the control and watches its events.
struct Clickable {
    // Also names each instantiated test through the generator below, so it may hold only letters,
    // digits and underscores.
    const char* name;
    // Builds the control under the given parent, registers its signals with the log before
    // returning it, and leaves ownership with the parent.
    std::function<QWidget*(QWidget*, EventLog&)> make;
};

// Naming T lets the lambda take T's own Click and DblClick signals; create is captured by value so
// that the Clickable can outlive this call.
template <class T>
Clickable Kind(const char* name, std::function<T*(QWidget*)> create)
{
    return {name, [create](QWidget* parent, EventLog& log) {
                T* control = create(parent);
                log.watch(control, &T::Click, QStringLiteral("Click"));
                log.watch(control, &T::DblClick, QStringLiteral("DblClick"));
                return control;
            }};
}

class ClickOrder : public ::testing::TestWithParam<Clickable> {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        control = GetParam().make(&window, log);
        control->setGeometry(20, 20, 120, 40);
        window.show();
        // Stops the test before any mouse event is sent to a window that is not yet on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QWidget* control = nullptr;
    EventLog log;
};

} // namespace

TEST_P(ClickOrder, ClickThenDblClickAndNoClickAfter)
{
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_EQ(log.joined(), QStringLiteral("Click"));

    log.entries.clear();
    QTest::mouseDClick(control, Qt::LeftButton);
    // The expected log proves this extra release adds no third Click.
    QTest::mouseRelease(control, Qt::LeftButton); // a stray release after the double-click
    EXPECT_EQ(log.joined(), QStringLiteral("Click,DblClick"));

    log.entries.clear();
    // A right-button click must raise nothing, leaving the log empty.
    QTest::mouseClick(control, Qt::RightButton);
    EXPECT_EQ(log.joined(), QString());
}

// Through the window, as the platform delivers a real double-click: press,
// release, double-click, release, with the mouse grab deciding the receiver.
TEST_P(ClickOrder, RealDoubleClickThroughTheWindow)
{
    // Window coordinates, so the window handle delivers the events and Qt's mouse grab chooses the
    // control that receives them.
    const QPoint centre = control->mapTo(&window, control->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(log.joined(), QStringLiteral("Click"));

    log.entries.clear();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(log.joined(), QStringLiteral("Click,DblClick"));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ClickOrder,
    ::testing::Values(
        Kind<VbLabel>("Label", [](QWidget* p) { return new VbLabel(p); }),
        Kind<VbTextBox>("TextBox", [](QWidget* p) { return new VbTextBox(p); }),
        Kind<VbTextBox>("MultiLineTextBox", [](QWidget* p) { return new VbTextBox(p, true); }),
        Kind<VbPictureBox>("PictureBox", [](QWidget* p) { return new VbPictureBox(p); }),
        Kind<VbImage>("Image", [](QWidget* p) { return new VbImage(p); })),
    [](const ::testing::TestParamInfo<Clickable>& info) { return info.param.name; });

TEST(ClickOrderOnPicture, LabelOnAPictureBoxTakesItsOwnClicks)
{
    QWidget window;
    window.resize(300, 200);
    VbPictureBox picture(&window);
    picture.setGeometry(0, 0, 300, 200);
    VbLabel label(&picture);
    label.setCaption(QStringLiteral("记帐"));
    // At 15 twips a pixel this is 20,20 and 60 by 20 pixels inside the picture, so the point
    // 250,150 used later lies on the picture alone.
    label.setTwipsGeometry(300, 300, 900, 300);
    EventLog log;
    log.watch(&picture, &VbPictureBox::Click, QStringLiteral("Pic_Click"));
    log.watch(&picture, &VbPictureBox::DblClick, QStringLiteral("Pic_DblClick"));
    log.watch(&label, &VbLabel::Click, QStringLiteral("Lbl_Click"));
    log.watch(&label, &VbLabel::DblClick, QStringLiteral("Lbl_DblClick"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWindow* handle = window.windowHandle();
    const QPoint onLabel = label.mapTo(&window, label.rect().center());
    QTest::mouseClick(handle, Qt::LeftButton, {}, onLabel);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, onLabel);
    // The single click gives one Lbl_Click, and the double-click gives a second Lbl_Click followed
    // by Lbl_DblClick; the picture below raises nothing.
    EXPECT_EQ(log.joined(), QStringLiteral("Lbl_Click,Lbl_Click,Lbl_DblClick"));
    log.entries.clear();
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_EQ(log.joined(), QStringLiteral("Pic_Click"));
}

TEST(ClickOrderOnButtons, DoubleClickPressesAButtonOnce)
{
    QWidget window;
    VbCommandButton button(&window);
    button.setCaption(QStringLiteral("打印"));
    button.setGeometry(10, 10, 80, 30);
    VbCheckBox check(&window);
    check.setCaption(QStringLiteral("存根"));
    check.setGeometry(10, 50, 80, 30);
    int buttonClicks = 0;
    QObject::connect(&button, &VbCommandButton::Click, [&] { ++buttonClicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(buttonClicks, 1);
    // A double-click event alone, well after the click, so that it cannot be
    // taken for the second half of a double-click.
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    // The last argument delays the event by more than the double-click interval.
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(), apart);
    // A lone double-click event counts as one more press of the button.
    EXPECT_EQ(buttonClicks, 2);
    QTest::mouseRelease(&button, Qt::LeftButton);
    const QPoint onButton = button.mapTo(&window, button.rect().center());
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onButton); // a real one
    // A real double-click, with press, release, double-click and release, adds only one Click.
    EXPECT_EQ(buttonClicks, 3);

    QStringList values;
    QObject::connect(&check, &VbCheckBox::Click, [&] { values.append(QString::number(check.value())); });
    // The point is 8 pixels in from the check box's left edge and halfway down.
    const QPoint onCheck = check.mapTo(&window, QPoint(8, check.height() / 2));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onCheck);
    // The double-click toggles the box once, so Click reports value 1 only once.
    EXPECT_EQ(values, QStringList{QStringLiteral("1")});
}

TEST(CheckBox, ValueSetByCodeRaisesClickOnlyWhenItChanges)
{
    QWidget window;
    VbCheckBox check(&window);
    QStringList values;
    QObject::connect(&check, &VbCheckBox::Click, [&] { values.append(QString::number(check.value())); });
    check.setValue(1);
    check.setValue(1);
    check.setValue(0);
    // The second setValue(1) changes nothing, so it raises no Click.
    EXPECT_EQ(values, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
}
