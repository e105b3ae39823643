#pragma once
// A bounded, repeatable "monkey" for a window: with a fixed seed it types
// hostile texts into the window's boxes and lists (keys, input method and
// clipboard paste), picks list items, clicks and double-clicks buttons,
// labels, check boxes, grid rows and spinner arrows, and answers every message
// box alternately OK and Cancel. An exception that escapes a handler reaches
// the test as a failure; the test then checks the window and the database.
#include "platform/services/MsgBox.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <random>

// Texts an operator could type or paste: letters in numbers, quotes, SQL,
// very long text, CR LF, characters outside GBK, huge and negative numbers.
QStringList HostileTexts();

// Two environment variables help when hunting: MONKEY_HUNT=n adds n to every
// seed (other runs of the same actions), MONKEY_TRAIL keeps the whole trail.
class Monkey {
public:
    // `boxes` is the test's scripted message box; it gets alternating answers.
    Monkey(unsigned seed, ScriptedMsgBox& boxes);

    // Controls whose click would close the window (exit buttons): they are
    // clicked rarely, and the window is then made anew through `reopen`.
    void setClosers(const QStringList& objectNames) { closers_ = objectNames; }
    // Controls left alone (e.g. a button that opens a modal window).
    void setSkipped(const QStringList& objectNames) { skipped_ = objectNames; }
    // Makes the window anew after it was closed; returns the new window.
    void setReopen(std::function<QWidget*()> reopen) { reopen_ = std::move(reopen); }

    // Runs `steps` random actions on `window` (and on windows made anew).
    // Returns the window in use at the end (nullptr if none could be made).
    QWidget* run(QWidget* window, int steps);

    // What the last actions were (for a failure message).
    QString trail() const { return trail_.join(QStringLiteral("\n")); }
    int actionsDone() const { return done_; }

private:
    int pick(int n) { return n <= 0 ? 0 : int(rng_() % unsigned(n)); }
    void act(QWidget* window);
    void typeInto(QWidget* editor);
    void note(const QString& what);
    void refillAnswers();

    std::mt19937 rng_;
    ScriptedMsgBox& boxes_;
    QStringList closers_;
    QStringList skipped_;
    std::function<QWidget*()> reopen_;
    QStringList texts_;
    QStringList trail_;
    bool nextOk_ = true;
    int answersGiven_ = 0;
    int done_ = 0;
};

// Runs `steps` actions on a bill-form window whose "退出" button (Cmd_Quit)
// closes it and `reopen` makes it anew; the test fails unless every action
// was done and a window still stands at the end.
void RunWindowMonkey(unsigned seed, ScriptedMsgBox& boxes, QWidget* window, std::function<QWidget*()> reopen,
                     int steps);

// Empty when the database file opens with the key, passes the engine's
// integrity check and still holds the master tables and the administrator;
// otherwise what is wrong.
QString DatabaseProblem(const QString& path, const QString& key);
