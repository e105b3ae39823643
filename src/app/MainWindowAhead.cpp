/*
 * Builds the main window early, right after the login window's first paint, and hands it over on
 * take. If that has not happened yet, take builds the window itself.
 */
#include "app/MainWindowAhead.h"

#include "app/WhenDrawn.h"

MainWindowAhead::MainWindowAhead(QWidget* loginWindow)
{
    new WhenDrawn(loginWindow, [this] { build(); }, this);
}

MainWindowAhead::~MainWindowAhead() = default;

void MainWindowAhead::build()
{
    // The WhenDrawn action and take can both reach here; the guard builds one window only.
    if (window_)
        return;
    window_ = std::make_unique<frmMain>();
    window_->PrepareSurface();
}

std::unique_ptr<frmMain> MainWindowAhead::take()
{
    build();
    return std::move(window_);
}
