// No widget of any window takes dropped text: the windows the main window
// opens from its menus, as it opens them, the login window, the main window
// itself, the login users' window and the help viewer, each with every
// widget it holds (hidden ones, the date pickers' drop-down calendars and
// the position adjusters too). A text dragged onto any of them is refused by
// the widget and by every widget it lies in, and no text of the window
// changes. A box or a window added later is walked as well.
#include "app/HelpViewer.h"
#include "app/MainActions.h"
#include "app/frmEnter.h"
#include "app/frmMain.h"
#include "data/ModulePubvar.h"
#include "masterdata/FrmAddUser.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbForm.h"
#include "support/DropChecks.h"
#include "support/TempProgramDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Where a widget is: its class and name, and those of the widgets it lies in.
std::string PathOf(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        path.prepend(QStringLiteral("%1(%2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
    return path.join(QLatin1Char('/')).toStdString();
}

// The text of every text editor in the window, by where it is.
QMap<std::string, QString> EditorTexts(QWidget* window)
{
    QMap<std::string, QString> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            texts.insert(PathOf(w), line->text());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            texts.insert(PathOf(w), plain->toPlainText());
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            texts.insert(PathOf(w), rich->toPlainText());
    }
    return texts;
}

// Text dragged onto each widget of the window, the window too.
void ExpectNoWidgetTakesDroppedText(QWidget* window)
{
    SCOPED_TRACE(window->metaObject()->className());
    // The date pickers' calendars drop down from them: made, they are walked too.
    for (VbDatePicker* picker : window->findChildren<VbDatePicker*>())
        ASSERT_NE(picker->calendarWidget(), nullptr);
    const QMap<std::string, QString> before = EditorTexts(window);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const DropOutcome outcome = DropText(widget, widget->rect().center(), QStringLiteral("深圳市前海\n12345.67"));
        EXPECT_FALSE(outcome.entered || outcome.moved || outcome.dropped) << "taken by " << PathOf(widget);
    }
    const QMap<std::string, QString> after = EditorTexts(window);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key();
}

class DroppedText : public ::testing::Test {
protected:
    DroppedText()
    {
        ModulePubvar::CurrentUser = QStringLiteral("admin");
        dir.copyProgramImages();
    }
    ~DroppedText() override { frmMain::SetChildFormObserver(nullptr); }

    TempProgramDir dir;
};

// Each window a menu of the main window opens, walked while it is open.
TEST_F(DroppedText, NoWidgetOfAWindowTheMainWindowOpensTakesIt)
{
    frmMain main;
    main.show();
    QStringList walked;
    frmMain::SetChildFormObserver([&](VbForm* form) {
        QTimer::singleShot(0, form, [&walked, form] {
            walked << QString::fromLatin1(form->metaObject()->className());
            ExpectNoWidgetTakesDroppedText(form);
            form->Unload();
        });
    });
    const QList<MainAction> noWindow = {MainAction::None,    MainAction::Calculator, MainAction::Help,
                                        MainAction::Backup,  MainAction::Restore,    MainAction::Quit};
    QList<MainAction> run;
    for (const MenuItemSpec& item : MainMenuItems()) {
        if (noWindow.contains(item.action) || run.contains(item.action))
            continue;
        run << item.action;
        const qsizetype before = walked.size();
        main.run(item.action);
        EXPECT_EQ(walked.size(), before + 1) << item.caption.toStdString() << " opened no window";
    }
    EXPECT_FALSE(walked.isEmpty());
}

TEST_F(DroppedText, NoWidgetOfTheLoginTheMainWindowTheUsersOrTheHelpTakesIt)
{
    {
        frmEnter login;
        login.show();
        ExpectNoWidgetTakesDroppedText(&login);
    }
    {
        frmMain main;
        main.show();
        ExpectNoWidgetTakesDroppedText(&main);
    }
    {
        FrmAddUser users;
        users.show();
        ExpectNoWidgetTakesDroppedText(&users);
    }
    {
        HelpViewer help;
        help.open(QStringLiteral("index.html"));
        help.show();
        ExpectNoWidgetTakesDroppedText(&help);
    }
}

} // namespace
