#include "platform/services/MsgBox.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ScriptedMsgBox, RecordsEveryBoxExactly)
{
    ScriptedMsgBox boxes;
    MsgBox(QStringLiteral("是否保存记录"), MsgButtons::OkCancel, MsgIcon::Question, QStringLiteral("澄川支票打印"));
    MsgBox(QStringLiteral("查询错误：x"));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("是否保存记录"));
    EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("澄川支票打印"));
    // A box that names no title carries the program's own; OK only, no icon.
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("澄川票据打印软件"));
    EXPECT_EQ(boxes.shown()[1].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(boxes.shown()[1].icon, MsgIcon::None);
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("是否保存记录"), QStringLiteral("查询错误：x")}));
    EXPECT_EQ(AppTitle(), QStringLiteral("澄川票据打印软件"));
}

TEST(ScriptedMsgBox, AnswersInTurnThenOk)
{
    ScriptedMsgBox boxes;
    boxes.setNextAnswer(MsgResult::Cancel);
    boxes.setNextAnswer(MsgResult::Ok);
    boxes.setNextAnswer(MsgResult::Cancel);
    EXPECT_EQ(MsgBox(QStringLiteral("1"), MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(MsgBox(QStringLiteral("2"), MsgButtons::OkCancel), MsgResult::Ok);
    EXPECT_EQ(MsgBox(QStringLiteral("3"), MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(MsgBox(QStringLiteral("4"), MsgButtons::OkCancel), MsgResult::Ok);
    EXPECT_EQ(boxes.shown().size(), 4);

    boxes.setNextAnswer(MsgResult::Cancel);
    boxes.clear();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(MsgBox(QStringLiteral("5"), MsgButtons::OkCancel), MsgResult::Ok); // clear() dropped the answer
}

TEST(ScriptedMsgBox, TheLatestDoubleTakesTheBoxes)
{
    ScriptedMsgBox outer;
    {
        ScriptedMsgBox inner;
        MsgBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("inner")});
    }
    EXPECT_TRUE(outer.shown().isEmpty());
    SetMsgBoxService(&outer);
    MsgBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer")});
}

// The real box shows its text as typed: markup in a name is not rendered.
TEST(RealMsgBox, ShowsTheTextAsPlainText)
{
    QString shownText;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxFormat = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shownText = label->text();
            labelFormat = label->textFormat();
        }
        box->defaultButton()->click();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("是否增加<b>x</b>用户？"), MsgButtons::OkCancel), MsgResult::Ok);
    EXPECT_EQ(boxFormat, Qt::PlainText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
    EXPECT_EQ(shownText, QStringLiteral("是否增加<b>x</b>用户？"));
}

// A box is at least as wide as a title bar needs for its whole title, short
// texts and long titles alike, and a box with a long text too.
TEST(RealMsgBox, IsAtLeastAsWideAsItsWholeTitle)
{
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"初始化数据失败！", "澄川票据打印软件"},
        {"无法启动计算器", "澄川票据打印软件"},
        {"x", "澄川支票打印"},
        {"是否保存记录？", "澄川票据打印软件——信汇\\电汇凭证模板的打印位置调整"},
        {"备份数据库的文件不能与正在使用的数据库文件相同，请另选一个文件名后再试一次。", "澄川"},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int width = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            shownTitle = box->windowTitle();
            box->defaultButton()->click();
        });
        MsgBox(QString::fromUtf8(c.text), MsgButtons::OkOnly, MsgIcon::Exclamation, QString::fromUtf8(c.title));
        EXPECT_EQ(shownTitle, QString::fromUtf8(c.title));
        // The title as a title bar draws it (in the application's font made
        // bold), beside the window-menu icon and the minimise, maximise and
        // close buttons, each a square as high as a title bar (twice the
        // font's line height).
        EXPECT_GE(width, title.horizontalAdvance(shownTitle) + 4 * 2 * title.lineSpacing());
    }
}

} // namespace
