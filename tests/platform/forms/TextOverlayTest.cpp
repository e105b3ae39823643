// Preview controls whose texts need more room than their rectangles: each
// keeps its rectangle (and takes clicks there only), shows its text from its
// first line and character, and the container's TextOverlay draws the rest
// in the same glyphs at the same places: a second line a fixed step below, a
// line longer than its box unbroken, characters beyond a row of boxes; two
// texts that share a place are both drawn, and a selection is highlighted
// wherever its characters are, each line's on its own rows where lines set
// closer than their height overlap. A text re-broken under the operator's
// cursor keeps the typing where it was. In a window, what runs past the
// picture is drawn over the free area beside it, never over another control,
// and the window widens for what runs past its own edge, within its screen.
#include "FormsTestUtil.h"
#include "platform/forms/LaidOutLine.h"
#include "platform/forms/TextOverlay.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "support/LineRows.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Whether some pixel of the picture is darker than the white surface.
bool Inked(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

class TextOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One white surface: a box's own background and the picture's are alike,
        // so a text drawn partly by the box and partly by the overlay can be
        // compared pixel for pixel with the same text drawn by a wide box.
        QPalette white = picture.palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
            white.setColor(role, Qt::white);
        picture.setPalette(white);
        picture.setAutoFillBackground(true);
        picture.resize(600, 300);
        // Rows of 285 twips: a name over an account.
        name = new VbTextBox(&picture, true);
        name->setTwipsGeometry(150, 150, 1500, 270);
        account = new VbLabel(&picture);
        account->setTwipsGeometry(150, 435, 1500, 255);
        account->setCaption(QStringLiteral("1100 1020"));
        overlay = TextOverlay::Of(&picture);
        for (QWidget* control : {static_cast<QWidget*>(name), static_cast<QWidget*>(account)})
            overlay->addControl(control);
        name->setTextOverflows(true);
        account->setTextOverflows(true);
        picture.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    }

    QImage shown(const QRect& area)
    {
        QApplication::processEvents();
        return picture.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    bool inked(const QRect& area) { return Inked(shown(area)); }

    QWidget picture;
    VbTextBox* name = nullptr;
    VbLabel* account = nullptr;
    TextOverlay* overlay = nullptr;
};

TEST_F(TextOverlayTest, ASecondLineIsDrawnBelowTheBoxWhichKeepsItsRectangle)
{
    const QRect own = name->geometry();
    name->setLineStep(180); // 12 pixels from line to line
    name->setText(QStringLiteral("深圳市前海\r\n股份有限公司"));
    EXPECT_EQ(name->geometry(), own);
    EXPECT_EQ(name->topTwips(), 150);
    EXPECT_EQ(name->heightTwips(), 270);
    // The second line's place, below the box, over the account row.
    const QRect below(own.left(), own.bottom() + 1, own.width(), 12);
    const QImage twoLines = shown(below);
    EXPECT_TRUE(inked(below));
    name->setText(QStringLiteral("深圳市前海"));
    EXPECT_NE(shown(below), twoLines);
}

// The same text drawn by a box wide enough for it, and by a narrow box with
// the overlay drawing what lies beyond: the same pixels.
TEST_F(TextOverlayTest, WhatLiesBeyondABoxIsDrawnAsTheBoxWouldDrawIt)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine);
        auto* box = new VbTextBox(&picture, multiLine);
        box->setTwipsGeometry(150, 1500, 7500, 300);
        box->setTextOverflows(true);
        overlay->addControl(box);
        box->show();
        box->setText(QStringLiteral("中国农业银行股份有限公司 Shenzhen 前海支行"));
        const QRect row(0, box->y() - 10, picture.width(), box->height() + 20);
        const QImage wide = shown(row);
        ASSERT_TRUE(inked(row));
        box->setTwipsGeometry(150, 1500, 1500, 300);
        EXPECT_EQ(shown(row), wide);
        delete box;
    }
}

// A selection is highlighted wherever its characters are drawn: a narrow
// box with the overlay drawing what lies beyond it shows the same pixels as a
// box wide and tall enough for the whole text, selected alike (the cursor
// kept inside the narrow box), whether the box has the focus, the focus is
// elsewhere in the window or another window is active.
TEST_F(TextOverlayTest, ASelectionIsHighlightedBeyondTheBoxAsTheBoxHighlightsIt)
{
    enum class Focus { InBox, Elsewhere, OtherWindow };
    struct Case {
        const char* what;
        bool multiLine;
        QString text;
        int anchor;   // where the selection starts, in the editor's text
        int position; // where it ends, the cursor
        Focus focus;
    };
    const QString line = QStringLiteral("中国农业银行股份有限公司 Shenzhen 前海支行");
    const QString twoLines = QStringLiteral("深圳市前海微众科技发展\r\n股份有限公司华南结算中心");
    const int lastOfTwo = int(twoLines.size()) - 1; // CR LF is one line break in the editor
    const Case cases[] = {
        {"a line, all of it", false, line, int(line.size()), 0, Focus::InBox},
        {"a line, its middle", false, line, 20, 3, Focus::InBox},
        {"a line, another window active", false, line, int(line.size()), 0, Focus::OtherWindow},
        {"across the line break", true, twoLines, 16, 2, Focus::InBox},
        {"to the end of the second line", true, twoLines, lastOfTwo, 1, Focus::InBox},
        {"across the line break, focus elsewhere", true, twoLines, 16, 2, Focus::Elsewhere},
        {"across the line break, another window active", true, twoLines, 16, 2, Focus::OtherWindow},
    };
    // A steady cursor: the same in every picture.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picture.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&picture));
        auto* box = new VbTextBox(&picture, c.multiLine);
        // A one-line box centres its line: the same height in both pictures.
        const double narrowHeight = 285;
        box->setTwipsGeometry(150, 1500, 7500, c.multiLine ? 900 : narrowHeight);
        box->setLineStep(285);
        box->setTextOverflows(true);
        overlay->addControl(box);
        box->show();
        box->setText(c.text);
        box->setFocusToBox();
        QWidget* editor = box->editWidget();
        QTest::keyClick(editor, Qt::Key_Home, c.multiLine ? Qt::ControlModifier : Qt::NoModifier);
        for (int i = 0; i < c.anchor; ++i)
            QTest::keyClick(editor, Qt::Key_Right);
        const Qt::Key towards = c.position < c.anchor ? Qt::Key_Left : Qt::Key_Right;
        for (int i = 0; i < std::abs(c.position - c.anchor); ++i)
            QTest::keyClick(editor, towards, Qt::ShiftModifier);
        QWidget otherWindow;
        if (c.focus == Focus::Elsewhere) {
            picture.setFocus();
        } else if (c.focus == Focus::OtherWindow) {
            otherWindow.show();
            otherWindow.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
        }
        const QRect rows(0, box->y() - 10, picture.width(), 70);
        const QImage wide = shown(rows);
        box->setTwipsGeometry(150, 1500, 1500, narrowHeight);
        const QImage narrow = shown(rows);
        EXPECT_EQ(narrow, wide);
        if (c.focus == Focus::InBox) {
            // Not a picture without highlight: the highlight lies beyond the box.
            const QColor highlight = editor->palette().color(QPalette::Active, QPalette::Highlight);
            const QRect own = box->geometry().translated(0, -rows.y());
            bool highlightedBeyond = false;
            for (int y = 0; y < narrow.height(); ++y)
                for (int x = own.right() + 1; x < narrow.width(); ++x)
                    highlightedBeyond = highlightedBeyond || narrow.pixelColor(x, y) == highlight;
            EXPECT_TRUE(highlightedBeyond);
        }
        delete box;
    }
    QApplication::setCursorFlashTime(flashTime);
}

// Lines set closer than their height overlap: a line selected with the
// operator's keys (Ctrl+Home or Ctrl+End, then Shift+End or Shift+Home) is
// highlighted over the rows of its own glyphs and over no row that holds the
// other line's glyphs alone, in the box and below it, at several sizes and
// steps and in Chinese and Latin letters (descenders above capitals too).
TEST_F(TextOverlayTest, ASelectedLineIsHighlightedOnItsOwnRowsWhereLinesOverlap)
{
    struct Case {
        const char* what;
        float points;
        double step; // of the lines' height
        QString first;
        QString second;
    };
    const Case cases[] = {
        {"Chinese, 9 points, three quarters", 9, 0.75, QStringLiteral("深圳市前海微众科技"), QStringLiteral("股份有限公司华南")},
        {"descenders over capitals, 12 points", 12, 0.8, QStringLiteral("Shipping gjpqy 深圳"),
         QStringLiteral("HKMT Holdings 前海")},
        {"Chinese, 16 points, seven tenths", 16, 0.7, QStringLiteral("前海国际金融中心"),
         QStringLiteral("机电安装分包项目")},
    };
    picture.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picture));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = new VbTextBox(&picture, true);
        box->setFontSize(c.points);
        const double height = std::max(LayOutLine(box->editWidget()->font(), c.first).height,
                                       LayOutLine(box->editWidget()->font(), c.second).height);
        const double stepTwips = c.step * height * kTwipsPerPixel;
        box->setTwipsGeometry(150, 1500, 7500, stepTwips);
        box->setLineStep(stepTwips);
        box->setTextOverflows(true);
        overlay->addControl(box);
        box->show();
        const QRect rows(0, box->y() - 10, picture.width(), box->height() + 3 * int(height));

        // The rows each line's glyphs take, the other's characters blanks.
        picture.setFocus();
        auto glyphRows = [&](const QString& text) {
            box->setText(QString());
            const QImage empty = shown(rows);
            box->setText(text);
            return RowsDiffering(shown(rows), empty, rows.top());
        };
        const QString crLf = QStringLiteral("\r\n");
        const QSet<int> firstGlyphs = glyphRows(c.first + crLf + Blanks(c.second));
        const QSet<int> secondGlyphs = glyphRows(Blanks(c.first) + crLf + c.second);
        box->setText(c.first + crLf + c.second);

        box->setFocusToBox();
        QWidget* editor = box->editWidget();
        const QColor highlight = editor->palette().color(QPalette::Active, QPalette::Highlight);
        for (const bool onSecond : {false, true}) {
            SCOPED_TRACE(onSecond ? "the second line" : "the first line");
            QTest::keyClick(editor, onSecond ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(editor, onSecond ? Qt::Key_Home : Qt::Key_End, Qt::ShiftModifier);
            ASSERT_EQ(qobject_cast<QPlainTextEdit*>(editor)->textCursor().selectedText(),
                      onSecond ? c.second : c.first);
            const QImage selected = shown(rows);
            QRect seen;
            for (int y = 0; y < selected.height(); ++y)
                for (int x = 0; x < selected.width(); ++x)
                    if (selected.pixelColor(x, y) == highlight)
                        seen |= QRect(x, rows.top() + y, 1, 1);
            ExpectHighlightOnOwnRows(seen, onSecond ? secondGlyphs : firstGlyphs,
                                     onSecond ? firstGlyphs : secondGlyphs);
        }
        delete box;
    }
}

// Typing on at the end of a line longer than its box scrolls nothing: the
// box still shows the line from its first character, as a box wide enough
// for the whole line shows it.
TEST_F(TextOverlayTest, TypingAtTheEndOfALongLineKeepsItsStartInTheBox)
{
    picture.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picture));
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine);
        auto* box = new VbTextBox(&picture, multiLine);
        box->setTwipsGeometry(150, 1500, 1500, 300);
        box->setTextOverflows(true);
        overlay->addControl(box);
        box->show();
        box->setText(QStringLiteral("中国农业银行股份有限公司深圳市前海"));
        box->setFocusToBox();
        QTest::keyClick(box->editWidget(), Qt::Key_End, multiLine ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(box->editWidget(), QStringLiteral("ABC"));
        const QRect own = box->geometry();
        const QImage typed = shown(own);
        picture.setFocus();
        box->setTwipsGeometry(150, 1500, 7500, 300);
        EXPECT_EQ(shown(own), typed);
        delete box;
    }
}

TEST_F(TextOverlayTest, ALineLongerThanTheBoxIsNotBroken)
{
    const QRect own = name->geometry();
    const QString line = QStringLiteral("中国农业银行股份有限公司深圳市前海蛇口支行");
    name->setText(line);
    auto* editor = qobject_cast<QPlainTextEdit*>(name->editWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_EQ(name->geometry(), own);
    EXPECT_GE(editor->viewport()->width(), QFontMetrics(name->font()).horizontalAdvance(line));
    EXPECT_TRUE(inked(QRect(own.right() + 1, own.top(), 100, own.height())));
}

TEST_F(TextOverlayTest, ABreakMovedUnderTheCursorKeepsTheTypingWhereItWas)
{
    name->setFocusToBox();
    QTest::keyClicks(name, QStringLiteral("abcde"));
    name->setTextBreaks(QStringLiteral("abc\r\nde"));
    QTest::keyClicks(name, QStringLiteral("f"));
    EXPECT_EQ(name->text(), QStringLiteral("abc\r\ndef"));
    // The cursor in the middle stays after the same characters.
    auto* editor = qobject_cast<QPlainTextEdit*>(name->editWidget());
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(2);
    editor->setTextCursor(cursor);
    name->setTextBreaks(QStringLiteral("a\r\nbcdef"));
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("a\r\nbxcdef"));
}

// Typing on into the second line: the first stays at the box's top (nothing
// scrolls), the second and the cursor are drawn below.
TEST_F(TextOverlayTest, TypingIntoTheSecondLineKeepsTheFirstInTheBox)
{
    name->setLineStep(180);
    name->setFocusToBox();
    QTest::keyClicks(name, QStringLiteral("abcde"));
    name->setTextBreaks(QStringLiteral("abc\r\nde"));
    QTest::keyClicks(name, QStringLiteral("fgh"));
    auto* editor = qobject_cast<QPlainTextEdit*>(name->editWidget());
    EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
    EXPECT_EQ(editor->horizontalScrollBar()->value(), 0);
    // The cursor stands in the second line, a step below the first.
    EXPECT_GE(editor->cursorRect().top(), 12);
    EXPECT_TRUE(inked(name->geometry()));
    EXPECT_TRUE(inked(QRect(name->x(), name->geometry().bottom() + 1, name->width(), 12)));
}

// The name's second line over the account row: both texts are drawn, and a
// click there reaches the account label, the control placed there.
TEST_F(TextOverlayTest, TextsSharingAPlaceAreBothDrawnAndTheClickReachesTheControlThere)
{
    int accountClicks = 0;
    QObject::connect(account, &VbLabel::Click, [&] { ++accountClicks; });
    int nameClicks = 0;
    QObject::connect(name, &VbTextBox::Click, [&] { ++nameClicks; });
    const QRect accountRow = account->geometry();
    const QImage accountAlone = shown(accountRow);
    name->setLineStep(285);
    name->setText(QStringLiteral("深圳市前海\r\n股份有限公司"));
    const QImage both = shown(accountRow);
    EXPECT_NE(both, accountAlone);
    account->setCaption(QString());
    EXPECT_NE(shown(accountRow), both);

    name->editWidget()->clearFocus();
    QTest::mouseClick(picture.windowHandle(), Qt::LeftButton, {}, accountRow.center());
    EXPECT_EQ(accountClicks, 1);
    EXPECT_EQ(nameClicks, 0);
    EXPECT_FALSE(name->hasFocusInBox());
    QTest::mouseClick(picture.windowHandle(), Qt::LeftButton, {}, name->geometry().center());
    EXPECT_EQ(nameClicks, 1);
    EXPECT_TRUE(name->hasFocusInBox());
}

// A control moved (as the position adjuster moves it) takes what is drawn
// beyond it along; one hidden takes it away.
TEST_F(TextOverlayTest, WhatIsDrawnBeyondFollowsTheControl)
{
    account->setCaption(QString());
    name->setLineStep(180);
    name->setText(QStringLiteral("深圳市前海\r\n股份有限公司"));
    const QRect below(name->x(), name->geometry().bottom() + 1, name->width(), 12);
    ASSERT_TRUE(inked(below));
    name->setTwipsGeometry(4500, 150, 1500, 270);
    EXPECT_FALSE(inked(below));
    const QRect movedBelow = below.translated(name->x() - below.x(), 0);
    EXPECT_TRUE(inked(movedBelow));
    name->hide();
    EXPECT_FALSE(inked(movedBelow));
}

// Where an opaque control stacked above covers a control's own rectangle,
// the overlay draws the covered glyphs above it: the same pixels as the
// control shows uncovered (both backgrounds are white here).
TEST_F(TextOverlayTest, WhatAnOpaqueControlAboveCoversIsDrawnAboveIt)
{
    picture.setFocus(); // no cursor in the pictures
    name->setText(QStringLiteral("深圳市前海"));
    const QImage uncovered = shown(name->geometry());
    auto* cover = new VbTextBox(&picture);
    cover->setBorder(false);
    cover->setGeometry(name->geometry());
    cover->show();
    ASSERT_EQ(picture.childAt(name->geometry().center())->parentWidget(), cover);
    EXPECT_EQ(shown(name->geometry()), uncovered);
}

// The overlay covers the picture above every control, also one made later,
// and takes neither clicks nor the focus.
TEST_F(TextOverlayTest, TheOverlayStaysOnTopAndTakesNoInput)
{
    auto* later = new VbLabel(&picture);
    later->setTwipsGeometry(3000, 150, 1500, 255);
    later->show();
    EXPECT_EQ(picture.children().last(), overlay);
    later->raise();
    EXPECT_EQ(picture.children().last(), overlay);
    EXPECT_EQ(overlay->geometry(), picture.rect());
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(overlay->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(picture.childAt(later->geometry().center()), later);
}

TEST_F(TextOverlayTest, ALabelsCharactersOnePerBoxTheLastInTheLastBox)
{
    auto* number = new VbLabel(&picture);
    number->setTwipsGeometry(1500, 1500, 1800, 375); // 120 pixels: six boxes of 20
    number->setCharacterBoxes(6);
    number->setCaption(QStringLiteral("1234"));
    overlay->addControl(number);
    number->show();
    QList<QRectF> boxes = number->characterBoxes();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes.first(), QRectF(40, 0, 20, 25));
    EXPECT_EQ(boxes.last(), QRectF(100, 0, 20, 25));
    EXPECT_EQ(number->geometry(), QRect(100, 100, 120, 25));

    // Two characters beyond the boxes lie two boxes further left, drawn by
    // the overlay; the label keeps its place.
    const QRect beyond(60, 100, 40, 25);
    EXPECT_FALSE(inked(beyond));
    number->setCaption(QStringLiteral("12345678"));
    EXPECT_EQ(number->geometry(), QRect(100, 100, 120, 25));
    boxes = number->characterBoxes();
    EXPECT_EQ(boxes.first(), QRectF(-40, 0, 20, 25));
    EXPECT_EQ(boxes.last(), QRectF(100, 0, 20, 25));
    EXPECT_EQ(number->leftTwips(), 1500);
    EXPECT_TRUE(inked(beyond));
    number->setCaption(QString());
    EXPECT_FALSE(inked(beyond));
}

} // namespace

namespace {

// A window with a picture holding a preview label near its right edge and a
// button beside the picture, as the form windows lay them out.
class TextOverlayInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setClientSizeTwips(6000, 2400); // 400 x 160 pixels
        picture = new VbPictureBox(&window);
        picture->setTwipsGeometry(120, 120, 4500, 1500); // 8, 8, 300 x 100
        button = new VbCommandButton(&window);
        button->setTwipsGeometry(4800, 120, 900, 450); // 320, 8, 60 x 30
        account = new VbLabel(picture);
        account->setTwipsGeometry(3000, 300, 1500, 255); // 208, 28 in the window
        account->setTransparent(true);
        account->setTextOverflows(true);
        overlay = TextOverlay::Of(picture);
        overlay->addControl(account);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QImage shown(const QRect& area)
    {
        QApplication::processEvents();
        return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    bool inked(const QRect& area) { return Inked(shown(area)); }
    // The account's row from `left` to `right` (window coordinates).
    QRect row(int left, int right) const
    {
        const QRect at(account->mapTo(&window, QPoint(0, 0)), account->size());
        return QRect(left, at.top(), right - left, at.height());
    }

    VbForm window;
    VbPictureBox* picture = nullptr;
    VbCommandButton* button = nullptr;
    VbLabel* account = nullptr;
    TextOverlay* overlay = nullptr;
};

// What runs past the picture's right edge is drawn over the window's free
// area beside it, never over the button there, which stays whole and takes
// its clicks; the overlay takes none.
TEST_F(TextOverlayInWindowTest, ATextPastThePictureIsDrawnBesideItButNeverOverAnotherControl)
{
    EXPECT_EQ(overlay->parentWidget(), &window);
    EXPECT_EQ(overlay->geometry(), window.rect());
    const QRect betweenPictureAndButton = row(picture->geometry().right() + 1, button->x());
    const QRect besideButton = row(button->geometry().right() + 1, window.width());
    const QImage buttonAlone = shown(button->geometry());
    account->setCaption(QStringLiteral("442015800000525288990123"));
    ASSERT_GT(QFontMetrics(account->font()).horizontalAdvance(account->caption()),
              besideButton.left() - account->mapTo(&window, QPoint(0, 0)).x());
    EXPECT_TRUE(inked(betweenPictureAndButton));
    EXPECT_TRUE(inked(besideButton));
    EXPECT_EQ(shown(button->geometry()), buttonAlone);

    int clicks = 0;
    QObject::connect(button, &VbCommandButton::Click, [&] { ++clicks; });
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.childAt(betweenPictureAndButton.center()), nullptr);
    EXPECT_EQ(window.childAt(account->mapTo(&window, account->rect().center())), account);

    // Nothing stays behind when the text goes, or when the label moves.
    account->setCaption(QStringLiteral("1234"));
    EXPECT_FALSE(inked(betweenPictureAndButton));
    account->setCaption(QStringLiteral("442015800000525288990123"));
    account->setTwipsGeometry(150, 300, 1500, 255);
    EXPECT_FALSE(inked(betweenPictureAndButton));
    // A hidden picture takes its texts along.
    account->setTwipsGeometry(3000, 300, 1500, 255);
    ASSERT_TRUE(inked(betweenPictureAndButton));
    picture->hide();
    EXPECT_FALSE(inked(betweenPictureAndButton));
}

// A text that runs past the window's own edge widens the window's client
// area until every glyph is seen, the picture's margin kept beyond it; a
// shorter text gives the room back.
TEST_F(TextOverlayInWindowTest, TheWindowGrowsToShowATextPastItsEdgeAndShrinksBack)
{
    const QSize designed = window.size();
    account->setCaption(QStringLiteral("44201580000052528899012345"));
    QApplication::processEvents();
    const int textRight = account->mapTo(&window, QPoint(0, 0)).x()
                          + QFontMetrics(account->font()).horizontalAdvance(account->caption());
    ASSERT_GT(textRight, designed.width());
    EXPECT_GE(window.width(), textRight + picture->x());
    EXPECT_EQ(window.height(), designed.height());
    EXPECT_TRUE(inked(row(designed.width(), textRight)));
    EXPECT_FALSE(inked(row(textRight + 1, window.width())));

    account->setCaption(QStringLiteral("4420158000005252"));
    QApplication::processEvents();
    EXPECT_EQ(window.size(), designed);
}

// The widening stays on the window's screen: the window widens no further
// than the screen's available width, and one widened past the screen's
// right edge moves left until it is on the screen, also when the text came
// while it was hidden; one that has the room stays where it is. A text the
// screen has the room for is seen whole.
TEST_F(TextOverlayInWindowTest, TheWideningStaysOnTheScreen)
{
    struct Case {
        const char* what;
        float points;        // the account's font size; 0: as it is
        int rightOfScreen;   // the window's right edge before, from the screen's right edge
        bool hidden;         // the text comes while the window is hidden
        bool fitsOnScreen;
    };
    const QRect screen = window.screen()->availableGeometry();
    const Case cases[] = {
        {"room beside the window", 0, -300, false, true},
        {"at the screen's right edge", 0, -5, false, true},
        {"at the screen's right edge, shown afterwards", 0, -5, true, true},
        {"144 points, wider than the screen", 144, -300, false, false},
        {"144 points, at the screen's right edge, shown afterwards", 144, -5, true, false},
    };
    const QString digits = QStringLiteral("44201580000052528899012345");
    const QFont font = account->font();
    const QSize designed = window.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account->setCaption(QStringLiteral("1234"));
        account->setFont(font);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), designed);
        const int frame = window.frameGeometry().width() - window.width();
        window.move(screen.right() + c.rightOfScreen - window.frameGeometry().width() + 1, screen.top() + 40);
        QApplication::processEvents();
        const QPoint before = window.pos();
        if (c.hidden)
            window.hide();
        if (c.points > 0)
            account->setFontSize(c.points);
        account->setCaption(digits);
        if (c.hidden) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        QApplication::processEvents();

        const QRect placed = window.frameGeometry();
        EXPECT_GE(placed.left(), screen.left());
        EXPECT_LE(placed.right(), screen.right());
        const int textRight = account->mapTo(&window, QPoint(0, 0)).x()
                              + QFontMetrics(account->font()).horizontalAdvance(digits);
        ASSERT_EQ(textRight + picture->x() <= screen.width() - frame, c.fitsOnScreen);
        if (c.fitsOnScreen) {
            EXPECT_GE(window.width(), textRight + picture->x());
            EXPECT_TRUE(inked(row(textRight - 10, textRight)));
        } else {
            EXPECT_EQ(window.width(), screen.width() - frame);
        }
        if (c.rightOfScreen + window.width() - designed.width() <= 0)
            EXPECT_EQ(window.pos(), before);
        else
            EXPECT_EQ(placed.right(), screen.right());
    }
}

} // namespace
