#include "app/frmEnter.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/PasswordHash.h"
#include "masterdata/UserPasswords.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "support/HeldDatabaseOpen.h"
#include "support/TempProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sodium.h>

namespace {

const QString kFailure = QStringLiteral("用户名或密码不正确!请重新输入。默认用户名：admin;密码：6179");

struct LoginTest : ::testing::Test {
    TempProgramDir dir;
};

void clickLogin(frmEnter& w) { QTest::mouseClick(w.Lbl_Login, Qt::LeftButton); }

TEST_F(LoginTest, PrefilledAdministratorLogsIn)
{
    frmEnter w;
    w.show();
    EXPECT_EQ(w.Txt_User->text(), "admin");
    EXPECT_EQ(w.Txt_Password->text(), "6179");
    QSignalSpy spy(&w, &frmEnter::loggedIn);
    clickLogin(w);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(ModulePubvar::CurrentUser, "admin");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

// Copies an interrupted restore left beside the database (a copy of the
// database, or an empty file when killed right after making it, its
// owner's alone) are gone once the program has started, with the engine's
// files beside them; a file of the user's under a copy's name stays. The
// database opens as usual.
TEST_F(LoginTest, StartRemovesTheCopiesAnInterruptedRestoreLeft)
{
    const QString lib = QFileInfo(dir.databasePath()).path();
    ModulePubvar::DbConnection.reset();
    QByteArray database;
    {
        QFile f(dir.databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        database = f.readAll();
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"ri2006.mdb.restore-aBcDeF", database},
        {"ri2006.mdb.restore-aBcDeF-wal", "x"},
        {"ri2006.mdb.previous-ZzYyXx", {}},
        {"ri2006.mdb.restore-UsErTx", "the user's text"},
    };
    for (const auto& file : files) {
        QFile f(lib + QLatin1Char('/') + QLatin1String(file.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(file.bytes), file.bytes.size());
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    frmEnter w;
    ASSERT_TRUE(ModulePubvar::DbConnection && ModulePubvar::DbConnection->isOpen());
    // The database stays, with its write-ahead log and the log's index now that it is open.
    EXPECT_EQ(QDir(lib).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("ri2006.mdb"), QStringLiteral("ri2006.mdb-shm"), QStringLiteral("ri2006.mdb-wal"),
                           QStringLiteral("ri2006.mdb.restore-UsErTx")}));
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

TEST_F(LoginTest, OpensWithTheFocusInTheUserBox)
{
    frmEnter w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.Txt_User->hasFocusInBox());
    EXPECT_FALSE(w.Txt_Password->hasFocusInBox());
}

// However the name is typed, the operator is known by the name as stored.
TEST_F(LoginTest, NameTypedInAnotherSpellingLogsInAsStored)
{
    for (const char* typed : {"ADMIN", " aDmIn "}) {
        SCOPED_TRACE(typed);
        ModulePubvar::CurrentUser.clear();
        frmEnter w;
        w.show();
        w.Txt_User->setText(QString::fromLatin1(typed));
        QSignalSpy spy(&w, &frmEnter::loggedIn);
        clickLogin(w);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(ModulePubvar::CurrentUser, "admin");
    }
}

// The users window stores a password without its outer blanks; the login
// takes it with or without them.
TEST_F(LoginTest, BlanksAroundThePasswordAreNotPartOfIt)
{
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)",
                                        {"clerk", UserPasswords::StoredPassword("secret")});
    for (const char* typed : {" secret ", "secret"}) {
        SCOPED_TRACE(typed);
        frmEnter w;
        w.show();
        w.Txt_User->setText("clerk");
        w.Txt_Password->setText(QString::fromLatin1(typed));
        QSignalSpy spy(&w, &frmEnter::loggedIn);
        clickLogin(w);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
    }
    frmEnter w;
    w.show();
    w.Txt_User->setText("clerk");
    w.Txt_Password->setText("sec ret");
    clickLogin(w);
    EXPECT_EQ(dir.boxes.texts(), QStringList{kFailure});
}

// Every failed attempt pays for one password check, whether or not the name
// exists, so the time it takes tells nothing about the stored names.
TEST_F(LoginTest, EveryFailedLoginCostsOnePasswordCheck)
{
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)", {"clerk", ""});
    // Stored texts that are no hash, as only a file made outside the program holds them.
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)", {"plain", "6179"});
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)",
                                        {"broken", "$argon2id$v=19$m=65536,t=2,p=1$garbage"});
    // A hash naming a hundred times the passes: the cost of its check would
    // come from the file. It is no hash to the login; the one check is of
    // the program's own cost (only such hashes are ever checked and counted).
    ModulePubvar::DbConnection->execute(
        "insert into userMin(用户名, 密码) values(?, ?)",
        {"slow", UserPasswords::StoredPassword("slow").replace(QStringLiteral(",t=2,"), QStringLiteral(",t=200,"))});
    // A true hash of its password, made with far lower limits than the
    // program's: the password typed right still does not log in.
    char cheap[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(cheap, "cheap", 5, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)",
                                        {"cheap", QString::fromLatin1(cheap)});
    // Users without a name: nobody logs in as them, with or without a password.
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(NULL, NULL)");
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values('', '')");
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values('  ', ?)",
                                        {UserPasswords::StoredPassword("x")});
    const struct {
        const char* name;
        const char* password;
    } attempts[] = {
        {"nobody", "6179"},  // an unknown name
        {"admin", "6178"},   // a known name, a wrong password
        {"clerk", "x"},      // a user without password, a password typed
        {"plain", "6179"},   // a clear text stored: never a match, and checked like an unknown name
        {"broken", "x"},     // a text that only begins like a hash
        {"slow", "slow"},    // hashes with other limits than the program's
        {"cheap", "cheap"},
        {"", ""},            // an empty name box: no user without a name matches
        {"  ", ""},
        {"", "x"},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(std::string(a.name) + "/" + a.password);
        dir.boxes.clear();
        frmEnter w;
        w.show();
        w.Txt_User->setText(QString::fromLatin1(a.name));
        w.Txt_Password->setText(QString::fromLatin1(a.password));
        const quint64 before = PasswordVerificationCount();
        clickLogin(w);
        EXPECT_EQ(PasswordVerificationCount() - before, 1u);
        EXPECT_EQ(dir.boxes.texts(), QStringList{kFailure});
    }
}

// A file made elsewhere may hold users whose names the login takes for one
// (the users window never stores a second, and a restore refuses such a
// file): the first of them is the one who logs in, and no attempt costs more
// than one password check, however many there are.
TEST_F(LoginTest, UsersSharingANameCostOneCheck)
{
    // Forty of them kept before the administrator, each with a hash of
    // another password made with the program's own limits.
    const QString other = UserPasswords::StoredPassword("1234");
    const char* const names[] = {"ADMIN", "Admin ", " admin"};
    for (int i = 1; i <= 40; ++i)
        ModulePubvar::DbConnection->execute("insert into userMin(编号, 用户名, 密码) values(?, ?, ?)",
                                            {-i, QString::fromLatin1(names[i % 3]), other});
    const QString first = QString::fromLatin1(names[40 % 3]); // the lowest number comes first
    const struct {
        const char* name;
        const char* password;
        bool logsIn;
    } attempts[] = {
        {"admin", "1234", true},   // the first user of the name
        {" ADMIN ", "1234", true}, // typed in another spelling
        {"admin", "6179", false},  // the password of a later one
        {"admin", "6178", false},
        {"nobody", "1234", false},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(std::string(a.name) + "/" + a.password);
        dir.boxes.clear();
        ModulePubvar::CurrentUser.clear();
        frmEnter w;
        w.show();
        w.Txt_User->setText(QString::fromLatin1(a.name));
        w.Txt_Password->setText(QString::fromLatin1(a.password));
        QSignalSpy spy(&w, &frmEnter::loggedIn);
        const quint64 before = PasswordVerificationCount();
        clickLogin(w);
        EXPECT_EQ(PasswordVerificationCount() - before, 1u);
        EXPECT_EQ(spy.count(), a.logsIn ? 1 : 0);
        EXPECT_EQ(ModulePubvar::CurrentUser, a.logsIn ? first : QString());
        EXPECT_EQ(dir.boxes.texts(), a.logsIn ? QStringList() : QStringList{kFailure});
    }
}

// Wrong passwords, including ones that would have broken a joined SQL text,
// are ordinary failed logins: one box, texts kept, focus in the user box.
TEST_F(LoginTest, WrongPasswordsFailQuietly)
{
    for (const QString& password : {QStringLiteral("6178"), QStringLiteral(" 6178 "), QStringLiteral("61 79"),
                                     QStringLiteral("x' or '1'='1"),
                                     QStringLiteral("'"), QString()}) {
        SCOPED_TRACE(password.toStdString());
        dir.boxes.clear();
        frmEnter w;
        w.show();
        QApplication::setActiveWindow(&w);
        w.Txt_Password->setText(password);
        QSignalSpy spy(&w, &frmEnter::loggedIn);
        clickLogin(w);
        EXPECT_EQ(spy.count(), 0);
        ASSERT_EQ(dir.boxes.shown().size(), 1);
        EXPECT_EQ(dir.boxes.shown()[0].text, kFailure);
        EXPECT_EQ(dir.boxes.shown()[0].title, "登录");
        EXPECT_EQ(w.Txt_User->text(), "admin");
        EXPECT_EQ(w.Txt_Password->text(), password);
        EXPECT_TRUE(w.Txt_User->hasFocusInBox());
        EXPECT_TRUE(w.isVisible());
    }
}

// A user kept without a password logs in with an empty password box only.
TEST_F(LoginTest, UserWithoutPasswordLogsInWithAnEmptyBox)
{
    ModulePubvar::DbConnection->execute("insert into userMin(用户名, 密码) values(?, ?)", {"clerk", ""});
    frmEnter w;
    w.show();
    w.Txt_User->setText("clerk");
    w.Txt_Password->setText("6179");
    QSignalSpy spy(&w, &frmEnter::loggedIn);
    clickLogin(w);
    EXPECT_EQ(spy.count(), 0);
    w.Txt_Password->setText("");
    clickLogin(w);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(ModulePubvar::CurrentUser, "clerk");
}

TEST_F(LoginTest, NameWithQuoteIsAnOrdinaryUnknownUser)
{
    frmEnter w;
    w.show();
    w.Txt_User->setText("ad'min");
    clickLogin(w);
    ASSERT_EQ(dir.boxes.texts(), QStringList{kFailure});
}

// The database opens on a worker thread: the window is up, takes typing and
// drags while the open is held, and the login click waits for the open.
TEST_F(LoginTest, WindowWorksWhileTheDatabaseIsStillOpening)
{
    ModulePubvar::DbConnection.reset();
    const QString path = dir.databasePath();
    HeldDatabaseOpen held([path] { return OpenDatabaseConnection(path, QString::fromLatin1(TempProgramDir::kDefaultKey)); });
    frmEnter w;
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Txt_User->hasFocusInBox());
    w.Txt_User->setText(QString());
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w.Txt_User, "admin");
    EXPECT_EQ(w.Txt_User->text(), "admin");
    const QPoint start = w.pos();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 210), w.mapToGlobal(QPointF(40, 210)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(40, 210));
    EXPECT_EQ(w.pos(), start + QPoint(20, 10));
    QApplication::processEvents();
    EXPECT_FALSE(held.ended());
    EXPECT_TRUE(ModulePubvar::DbConnection.opening());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());

    QSignalSpy spy(&w, &frmEnter::loggedIn);
    held.releaseWhenWaitedFor([&] { clickLogin(w); });
    EXPECT_TRUE(held.releasedToAWaitingUse());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(ModulePubvar::CurrentUser, "admin");
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();
}

// A database that cannot be opened: "初始化数据失败！" once, as soon as the open
// has failed, or at the login click when the operator is quicker; the window
// stays, and every login then shows the query error and the login failure.
TEST_F(LoginTest, FailedOpenIsReportedAndTheWindowStaysUsable)
{
    for (const bool clickFirst : {false, true}) {
        SCOPED_TRACE(clickFirst ? "login clicked while the open runs" : "open failed before the click");
        ModulePubvar::DbConnection.reset();
        dir.boxes.clear();
        const QString missing = dir.path() + QStringLiteral("/lib/missing.mdb");
        HeldDatabaseOpen held([missing] { return OpenDatabaseConnection(missing, QString::fromLatin1(TempProgramDir::kDefaultKey)); });
        frmEnter w;
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(dir.boxes.shown().isEmpty()) << "nothing is told while the open runs";
        if (!clickFirst) {
            held.release();
            UntilDatabaseOpened();
            ASSERT_EQ(dir.boxes.shown().size(), 1);
            EXPECT_EQ(dir.boxes.shown()[0].text, "初始化数据失败！");
            EXPECT_EQ(dir.boxes.shown()[0].title, "澄川票据打印");
            EXPECT_EQ(dir.boxes.shown()[0].buttons, MsgButtons::OkOnly);
            dir.boxes.clear();
        }
        held.releaseWhenWaitedFor([&] { clickLogin(w); });
        QApplication::processEvents();
        const QStringList expected = clickFirst ? QStringList{"初始化数据失败！", "查询错误：", kFailure}
                                                : QStringList{"查询错误：", kFailure};
        ASSERT_EQ(dir.boxes.shown().size(), expected.size()) << dir.boxes.texts().join('|').toStdString();
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(dir.boxes.shown()[i].text.startsWith(expected[i])) << dir.boxes.shown()[i].text.toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(ModulePubvar::DbConnection);

        dir.boxes.clear();
        clickLogin(w);
        ASSERT_EQ(dir.boxes.shown().size(), 2);
        EXPECT_TRUE(dir.boxes.shown()[0].text.startsWith("查询错误："));
        EXPECT_EQ(dir.boxes.shown()[1].text, kFailure);
    }
}

TEST_F(LoginTest, MissingDatabaseIsReportedAndNeverCreated)
{
    ModulePubvar::DbConnection.reset();
    ASSERT_TRUE(QFile::remove(dir.databasePath()));
    frmEnter w;
    w.show();
    UntilDatabaseOpened();
    EXPECT_EQ(dir.boxes.texts(), QStringList{"初始化数据失败！"});
    clickLogin(w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(QFile::exists(dir.databasePath())) << "the login must never create the database";
}

TEST_F(LoginTest, EnterInTheBoxesDoesNotLogIn)
{
    frmEnter w;
    w.show();
    QSignalSpy spy(&w, &frmEnter::loggedIn);
    for (VbTextBox* box : {w.Txt_User, w.Txt_Password}) {
        box->setFocusToBox();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Enter);
    }
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
}

TEST_F(LoginTest, CancelAndCloseAreasEndTheWindow)
{
    for (int which = 0; which < 2; ++which) {
        frmEnter w;
        w.show();
        QSignalSpy finished(&w, &QDialog::finished);
        QTest::mouseClick(which == 0 ? w.Lbl_Cancel : w.Lbl_Close, Qt::LeftButton);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(LoginTest, DraggingTheBareSurfaceMovesTheWindow)
{
    frmEnter w;
    w.show();
    w.move(100, 100);
    const QPoint start = w.pos();
    const QPoint bare(20, 200); // left of the captions, no control there
    ASSERT_EQ(w.childAt(bare), nullptr);
    QTest::mousePress(&w, Qt::LeftButton, {}, bare);
    QMouseEvent move(QEvent::MouseMove, QPointF(bare + QPoint(30, 12)), w.mapToGlobal(QPointF(bare + QPoint(30, 12))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, bare + QPoint(30, 12));
    EXPECT_EQ(w.pos(), start + QPoint(30, 12));

    // A press on a box starts no drag.
    const QPoint before = w.pos();
    QTest::mousePress(w.Txt_User, Qt::LeftButton);
    QMouseEvent move2(QEvent::MouseMove, QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move2);
    EXPECT_EQ(w.pos(), before);
}

} // namespace
