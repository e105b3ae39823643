#pragma once
// The main window, built while the login window waits for the operator. Once
// the login window has been drawn for the first time, the main window is
// made, hidden, and its surface prepared: a login then only shows it. Until
// then (or if the login came first) it is made when it is taken.
#include "app/frmMain.h"

#include <QObject>

#include <memory>

class QWidget;

class MainWindowAhead : public QObject {
public:
    explicit MainWindowAhead(QWidget* loginWindow);
    ~MainWindowAhead() override;

    // The window to show; the next take makes a new one.
    std::unique_ptr<frmMain> take();

private:
    void build();

    std::unique_ptr<frmMain> window_;
};
