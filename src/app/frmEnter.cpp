#include "app/frmEnter.h"

#include "app/Artwork.h"
#include "app/frmMain.h"
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "masterdata/UserPasswords.h"
#include "data/Recordset.h"
#include "data/VbText.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/MsgBox.h"
#include "platform/services/Settings.h"
#include "tools/DatabaseFiles.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
const QList<ControlSpec> kControls = {
    {"Txt_User", ControlKind::TextBox, 1680, 1800, 1695, 285, ""},
    {"Txt_Password", ControlKind::TextBox, 1680, 2280, 1695, 285, ""},
    {"Lbl_Login", ControlKind::Label, 3840, 1800, 1455, 375, ""},
    {"Lbl_Cancel", ControlKind::Label, 3840, 2280, 1455, 375, ""},
    {"Lbl_Close", ControlKind::Label, 6120, 0, 375, 375, ""},
};
} // namespace

frmEnter::frmEnter(QWidget* parent)
    : VbForm(parent)
{
    setObjectName(QStringLiteral("frmEnter"));
    setWindowTitle(QStringLiteral("澄川票据打印软件"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setClientSizeTwips(6510, 3510);
    buildControls(kControls);

    Txt_User = control<VbTextBox>("Txt_User");
    Txt_Password = control<VbTextBox>("Txt_Password");
    Lbl_Login = control<VbLabel>("Lbl_Login");
    Lbl_Cancel = control<VbLabel>("Lbl_Cancel");
    Lbl_Close = control<VbLabel>("Lbl_Close");

    Txt_User->setText(QStringLiteral("admin"));
    Txt_Password->setText(Settings::DefaultAdminPassword());
    Txt_Password->setPasswordChar(QLatin1Char('$'));
    for (VbLabel* l : {Lbl_Login, Lbl_Cancel, Lbl_Close}) {
        l->setTransparent(true);
        l->setCursor(Qt::PointingHandCursor);
    }
    setTabOrder(Txt_User, Txt_Password);

    connect(Lbl_Login, &VbLabel::Click, this, &frmEnter::Lbl_Login_Click);
    connect(Lbl_Cancel, &VbLabel::Click, this, &frmEnter::Lbl_Cancel_Click);
    connect(Lbl_Close, &VbLabel::Click, this, &frmEnter::Lbl_Close_Click);

    artwork_ = LoginPanelArtwork(size(), Txt_User->geometry(), Txt_Password->geometry(), Lbl_Login->geometry(),
                                 Lbl_Cancel->geometry(), Lbl_Close->geometry());

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Txt_User->setFocusToBox();
    Form_Load();
}

void frmEnter::StartOpeningDatabase()
{
    const QString path = Settings::DatabasePath();
    const QString key = Settings::DatabaseKey();
    // Copies an interrupted restore left beside the database go first.
    DatabaseFiles::RemoveLeftovers(path, key);
    ModulePubvar::DbConnection.openInBackground([path, key] { return OpenDatabaseConnection(path, key); });
}

void frmEnter::Form_Load()
{
    // The window shows and takes input while the database opens; a failed
    // open is told as soon as it is known, or at the login click at the latest.
    if (!ModulePubvar::DbConnection.opening())
        StartOpeningDatabase();
    ModulePubvar::DbConnection.whenOpened(this, [this] { reportFailedOpen(); });
    // The main window's picture is drawn meanwhile too, off this thread.
    DrawMainArtworkAhead(frmMain::PictureSize());
}

void frmEnter::reportFailedOpen()
{
    if (ModulePubvar::DbConnection.takeOpenFailure())
        MsgBox(QStringLiteral("初始化数据失败！"), MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("澄川票据打印"));
}

std::optional<QString> frmEnter::matchingUser()
{
    // Names match as the users window compares them (letter case and outer
    // blanks aside); the password is compared without its outer blanks, as
    // the users window stores it. The first user of the name is the one who
    // logs in: the users window never stores a second, and only a file made
    // elsewhere holds one. Every failed attempt pays for one hash check and
    // no attempt for more, so the time taken tells nothing of the names kept.
    auto rs = RunSql(QStringLiteral("select * from userMin"));
    if (!rs)
        return std::nullopt;
    const QString typedName = Txt_User->text();
    const QString typedPassword = TrimBlanks(Txt_Password->text());
    bool checked = false;
    try {
        for (; !rs->eof(); rs->moveNext()) {
            // A user without a name (only a file made elsewhere holds one)
            // is nobody: an empty name box never logs in.
            const QString name = rs->text(QStringLiteral("用户名"));
            if (TrimBlanks(name).isEmpty() || !UserPasswords::SameUserName(name, typedName))
                continue;
            const QString stored = rs->text(QStringLiteral("密码"));
            checked = !stored.isEmpty();
            if (UserPasswords::PasswordMatches(typedPassword, stored))
                return name;
            break;
        }
    } catch (const std::exception& e) {
        // A users table that cannot be read (a damaged or foreign file) is
        // reported the way RunSql reports a failed query; the login fails.
        ShowQueryError(QString::fromUtf8(e.what()));
    }
    if (!checked)
        UserPasswords::SpendOneCheck(typedPassword);
    return std::nullopt;
}

void frmEnter::Lbl_Login_Click()
{
    // Waits for the database when it is still opening.
    reportFailedOpen();
    const std::optional<QString> user = matchingUser();
    if (!user) {
        MsgBox(QStringLiteral("用户名或密码不正确!请重新输入。默认用户名：admin;密码：%1")
                   .arg(Settings::DefaultAdminPassword()),
               MsgButtons::OkOnly, MsgIcon::None, QStringLiteral("登录"));
        Txt_User->setFocusToBox();
        return;
    }
    // The name as stored: the status bar and the print log know one
    // operator by one name, however it was typed.
    ModulePubvar::CurrentUser = *user;
    emit loggedIn();
    Unload();
}

void frmEnter::Lbl_Cancel_Click() { Unload(); }

void frmEnter::Lbl_Close_Click() { Unload(); }

void frmEnter::mousePressEvent(QMouseEvent* event)
{
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
}

void frmEnter::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    move(pos() - dragFrom_ + event->position().toPoint());
}

void frmEnter::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void frmEnter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, artwork_);
}
