#pragma once
// The login window: a borderless panel that the operator drags with the mouse.
#include "platform/forms/VbForm.h"

#include <optional>

class VbTextBox;
class VbLabel;

class frmEnter : public VbForm {
    Q_OBJECT
public:
    explicit frmEnter(QWidget* parent = nullptr);

    // The open of the database this window's load makes, started on a worker
    // thread: the copies an interrupted restore left beside the file go, the
    // file's place and key are read from the settings, and the key derivation
    // and the upgrade run off this thread (the planner statistics wait for
    // the main window: RefreshStatisticsInBackground). The program
    // starts it before its application object exists; a window whose load
    // finds none running starts it itself.
    static void StartOpeningDatabase();

    VbTextBox* Txt_User = nullptr;
    VbTextBox* Txt_Password = nullptr;
    VbLabel* Lbl_Login = nullptr;
    VbLabel* Lbl_Cancel = nullptr;
    VbLabel* Lbl_Close = nullptr;

signals:
    // A user logged in; CurrentUser is set. The receiver shows the main window.
    void loggedIn();

public slots:
    void Lbl_Login_Click();
    void Lbl_Cancel_Click();
    void Lbl_Close_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    // "初始化数据失败！" when the open of the database failed (once).
    void reportFailedOpen();
    // The stored spelling of the user the boxes name, when the password is
    // that user's; nothing otherwise.
    std::optional<QString> matchingUser();

    QPixmap artwork_;
    bool dragging_ = false;
    QPoint dragFrom_;
};
