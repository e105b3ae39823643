/*
 * Drives random actions on a window's controls with a Mersenne Twister seeded from the seed plus
 * MONKEY_HUNT, so the same seed and environment repeat the same actions. run calls act once per
 * step, counts the steps and, when the window is hidden, makes a new one through reopen_. act
 * sorts reachable controls into three weighted groups, picks one, performs a gesture suited to its
 * type and records it in a bounded trail. typeInto enters hostile texts by keys, input method or
 * paste. DatabaseProblem and RunWindowMonkey check the outcome afterwards.
 */
#include "support/Monkey.h"

#include "data/DbConnection.h"

#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFlexGrid.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// typeInto picks these texts by index, so reordering or inserting an entry changes what a given
// seed does.
QStringList HostileTexts()
{
    return {
        QStringLiteral("12a.5"),
        QStringLiteral("abc"),
        QStringLiteral("O'Brien"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("x'); DROP TABLE payee; --"),
        QStringLiteral("%1 %2 %s %n"),
        QString(300, QLatin1Char('W')),
        QString(5000, QChar(0x4E2D)),
        QStringLiteral("a\r\nb\r\n"),
        QStringLiteral("\r\n"),
        QStringLiteral("\n\n\r"),
        QStringLiteral("\t"),
        QStringLiteral("😀💰"),
        QStringLiteral("𠀀𪚥"),
        QStringLiteral("€ ™ ‰"),
        QStringLiteral("１２３．４５"),
        QStringLiteral("-1"),
        QStringLiteral("-99999999999"),
        QStringLiteral("99999999.99"),
        QStringLiteral("123456789012345678901234567890"),
        QStringLiteral("1e308"),
        QStringLiteral("1e309"),
        QStringLiteral("-1e-320"),
        QStringLiteral("0.001"),
        QStringLiteral("3.14159"),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("0"),
        QStringLiteral("00000000"),
        QStringLiteral(""),
        QStringLiteral("   "),
        QStringLiteral("."),
        QStringLiteral("-"),
        QStringLiteral("*"),
        QStringLiteral("**x*"),
        QStringLiteral("中国建设银行*现金支票"),
        QStringLiteral("admin"),
        QStringLiteral("ADMIN "),
        QStringLiteral("贷款"),
        QStringLiteral("差旅费"),
        QString(QChar(0)) + QStringLiteral("nul"),
        QStringLiteral("\u200F\u202Eevil"),
        QStringLiteral("2024"),
        QStringLiteral("13"),
        QStringLiteral("32"),
        QStringLiteral("400"),
        QStringLiteral("401"),
    };
}

// qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, which leaves
// the seed as it is.
Monkey::Monkey(unsigned seed, ScriptedMsgBox& boxes) : rng_(seed + qEnvironmentVariableIntValue("MONKEY_HUNT")), boxes_(boxes), texts_(HostileTexts()) {}

void Monkey::note(const QString& what)
{
    trail_.append(QStringLiteral("%1: %2").arg(done_).arg(what));
    // Only the last 12 notes are kept, or up to 100000 with MONKEY_TRAIL; each note is prefixed
    // with the number of steps done so far.
    if (trail_.size() > (qEnvironmentVariableIsSet("MONKEY_TRAIL") ? 100000 : 12))
        trail_.removeFirst();
}

void Monkey::refillAnswers()
{
    // The difference is the number of queued answers not yet used by a shown box; it is topped up
    // to 64. Example: 10 boxes shown and 70 answers given leaves 60 pending, so 4 more are queued,
    // alternating Ok and Cancel.
    while (answersGiven_ - boxes_.shown().size() < 64) {
        boxes_.setNextAnswer(nextOk_ ? MsgResult::Ok : MsgResult::Cancel);
        nextOk_ = !nextOk_;
        ++answersGiven_;
    }
}

namespace {

bool Reachable(QWidget* w, QWidget* window)
{
    // The same-window test excludes controls of separate top-level windows among the children.
    return w->isVisibleTo(window) && w->isEnabled() && w->window() == window;
}

QPoint Inside(QWidget* w, unsigned r)
{
    // Keeps the point off the one-pixel border. Example: width 50, height 20, r = 100 gives x = 1
    // + 100 % 48 = 5 and y = 1 + (100 / 7) % 18 = 15. A side of 2 pixels or less gives 0.
    const int x = w->width() > 2 ? 1 + int(r % unsigned(w->width() - 2)) : 0;
    const int y = w->height() > 2 ? 1 + int((r / 7) % unsigned(w->height() - 2)) : 0;
    return {x, y};
}

void CloseStrayPopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

void Monkey::typeInto(QWidget* editor)
{
    const QString text = texts_.at(pick(int(texts_.size())));
    editor->setFocus();
    // Two times in three the text replaces the content; otherwise it goes in at the cursor.
    if (pick(3) != 0) { // mostly replace what is there
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    // Only a non-empty text of printable ASCII shorter than 40 is typed key by key; any other text
    // falls through to an input method commit.
    bool plain = !text.isEmpty();
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    switch (pick(4)) {
    case 0:
        if (plain && text.size() < 40) {
            note(QStringLiteral("keys \"%1\" into %2").arg(text, editor->objectName()));
            QTest::keyClicks(editor, text);
            break;
        }
        [[fallthrough]];
    case 1: {
        note(QStringLiteral("input method \"%1\" into %2").arg(text.left(40), editor->objectName()));
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
        break;
    }
    case 2:
        note(QStringLiteral("paste \"%1\" into %2").arg(text.left(40), editor->objectName()));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        break;
    default: {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Up,
                                       Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,    Qt::Key_Minus,
                                       Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Tab};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        note(QStringLiteral("key %1 into %2").arg(int(key)).arg(editor->objectName()));
        QTest::keyClick(editor, key);
        break;
    }
    }
}

void Monkey::act(QWidget* window)
{
    // Done before each action, so a message box opened by this action still finds a scripted
    // answer.
    refillAnswers();
    // A click may open a menu or another window with its own event loop (a
    // month menu, a modal window): they are closed from inside that loop.
    QTimer closer;
    // The click may run a nested event loop, such as a modal exec; the timer still fires inside
    // that loop every 5 ms. It closes popups and any modal window other than the monkey's own
    // window or one of its ancestors. The timer is local, so it stops when act returns.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [window] {
        CloseStrayPopups();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window && !modal->isAncestorOf(window))
            modal->close();
    });
    closer.start();
    // Boxes and lists, buttons and switches, everything else: in that order
    // of weight, so that most actions type or pick.
    QList<QWidget*> entries;
    QList<QWidget*> buttons;
    QList<QWidget*> others;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Reachable(w, window) || skipped_.contains(w->objectName()))
            continue;
        // A control goes into the first group it matches; other controls count only if they are
        // labels, picture boxes or named, and names in skipped_ are left out.
        if (qobject_cast<VbTextBox*>(w) || qobject_cast<VbComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            entries << w;
        else if (qobject_cast<VbCommandButton*>(w) || qobject_cast<VbCheckBox*>(w) || qobject_cast<VbUpDown*>(w)
                 || qobject_cast<VbFlexGrid*>(w))
            buttons << w;
        else if (qobject_cast<VbLabel*>(w) || qobject_cast<VbPictureBox*>(w) || !w->objectName().isEmpty())
            others << w;
    }
    // Weights 5, 3 and 2 of 10. An empty chosen group is replaced by the first non-empty one in
    // the order entries, buttons, others.
    const int roll = pick(10);
    QList<QWidget*>* group = roll < 5 ? &entries : roll < 8 ? &buttons : &others;
    for (QList<QWidget*>* fallback : {&entries, &buttons, &others}) {
        if (group->isEmpty())
            group = fallback;
    }
    // With nothing reachable the step does nothing, but run still counts it.
    if (group->isEmpty())
        return;
    QWidget* w = group->at(pick(int(group->size())));
    const QString name = w->objectName();

    // A closer that is picked is clicked only once in 20 times; the other times the step passes
    // without an action.
    if (closers_.contains(name) && pick(20) != 0)
        return; // closers are clicked now and then only

    // Chances are 1/5 double-click, 4/25 click and 16/25 typing.
    if (auto* box = qobject_cast<VbTextBox*>(w)) {
        if (pick(5) == 0) {
            note(QStringLiteral("double-click %1").arg(name));
            QTest::mouseDClick(box->editWidget(), Qt::LeftButton);
        } else if (pick(5) == 0) {
            note(QStringLiteral("click %1").arg(name));
            QTest::mouseClick(box->editWidget(), Qt::LeftButton);
        } else {
            typeInto(box->editWidget());
        }
    } else if (auto* combo = qobject_cast<VbComboBox*>(w)) {
        // Half the time, when the list has items, an item is clicked in the open popup; otherwise
        // an editable combo is typed into, and a non-editable one gets no action.
        if (combo->listCount() > 0 && pick(2) == 0) {
            const int index = pick(combo->listCount());
            note(QStringLiteral("pick item %1 of %2").arg(index).arg(name));
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            const QModelIndex cell = view->model()->index(index, 0);
            // Scrolling first brings the item's rectangle into the viewport before its centre is
            // clicked.
            view->scrollTo(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        } else if (combo->lineEdit()) {
            typeInto(combo->lineEdit());
        }
    } else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(w)) {
        typeInto(spinBox);
    } else if (auto* grid = qobject_cast<VbFlexGrid*>(w)) {
        if (grid->rows() > 0 && grid->cols() > 0) {
            const int row = pick(grid->rows());
            const int col = pick(grid->cols());
            note(QStringLiteral("click cell %1,%2 of %3").arg(row).arg(col).arg(name));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
        }
    } else if (auto* spin = qobject_cast<VbUpDown*>(w)) {
        // The arrow is chosen and noted even when it is disabled, and then not clicked.
        QToolButton* arrow = pick(2) == 0 ? spin->upArrow() : spin->downArrow();
        note(QStringLiteral("spin %1").arg(name));
        if (arrow->isEnabled())
            QTest::mouseClick(arrow, Qt::LeftButton);
    } else if (qobject_cast<VbCheckBox*>(w)) {
        note(QStringLiteral("check %1").arg(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    } else if (qobject_cast<VbCommandButton*>(w)) {
        note(QStringLiteral("button %1").arg(name));
        QTest::mouseClick(w, Qt::LeftButton);
    } else {
        const bool twice = pick(3) == 0;
        note(QStringLiteral("%1 %2").arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), name));
        // Inside takes a fresh random number, so the point differs from the pick that chose the
        // gesture.
        if (twice)
            QTest::mouseDClick(w, Qt::LeftButton, {}, Inside(w, rng_()));
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, Inside(w, rng_()));
    }
    // Lets the events queued by the action run before leftover popups are closed.
    QApplication::processEvents();
    CloseStrayPopups();
}

QWidget* Monkey::run(QWidget* window, int steps)
{
    // QPointer turns null if the window is deleted, which ends the loop.
    QPointer<QWidget> current(window);
    for (int i = 0; i < steps && current; ++i) {
        act(current);
        ++done_;
        // A hidden window counts as closed. Without reopen_, current becomes null and the run ends
        // early, so fewer steps are done than asked for.
        if (current && !current->isVisible()) {
            note(QStringLiteral("window closed; made anew"));
            current = reopen_ ? reopen_() : nullptr;
            if (current && !current->isVisible()) {
                current->show();
                QApplication::processEvents();
            }
        }
    }
    return current;
}

QString DatabaseProblem(const QString& path, const QString& key)
{
    try {
        const auto db = DbConnection::open(path, key);
        // quick_check returns a single row "ok" when the file passes; anything else is reported as
        // a failed check.
        const auto check = db->query(QStringLiteral("PRAGMA quick_check"));
        if (check.size() != 1 || check.first().value(0).toString() != QStringLiteral("ok"))
            return QStringLiteral("integrity check failed");
        // The counts are not used; they only make a query fail on a missing table, and that
        // failure is caught below.
        for (const char* table : {"userMin", "payee", "purpose", "BillClass"})
            db->query(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
        const auto admin = db->query(QStringLiteral("SELECT count(*) FROM userMin WHERE 用户名 = 'admin'"));
        // Exactly one administrator row is required; zero or duplicate rows are both reported.
        if (admin.value(0).value(0).toLongLong() != 1)
            return QStringLiteral("the administrator is gone");
        return {};
    } catch (const std::exception& e) {
        // Any std::exception from opening or querying becomes the reported problem.
        return QString::fromUtf8(e.what());
    }
}

void RunWindowMonkey(unsigned seed, ScriptedMsgBox& boxes, QWidget* window, std::function<QWidget*()> reopen,
                     int steps)
{
    Monkey monkey(seed, boxes);
    monkey.setClosers({QStringLiteral("Cmd_Quit")});
    monkey.setReopen(std::move(reopen));
    QWidget* last = monkey.run(window, steps);
    // The trail goes into each failure message to show the last actions that led to it.
    ASSERT_NE(last, nullptr) << monkey.trail().toStdString();
    EXPECT_TRUE(last->isVisible()) << monkey.trail().toStdString();
    EXPECT_EQ(monkey.actionsDone(), steps);
}
