/*
 * Shows the program's HTML help pages, read from the help folder beside the program, in a dialog
 * that holds a single text browser. showTopic keeps one viewer alive across calls and points it at
 * a page through open, which shows a notice in the window when the file is absent.
 */
#include "app/HelpViewer.h"

#include "platform/services/Settings.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("帮助信息"));
    // The dialog is deleted on close, which sets the static QPointer in showTopic to null, so the
    // next call makes a fresh viewer.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 560);
}

bool HelpViewer::open(const QString& page)
{
    const QString folder = Settings::ProgramDir() + QStringLiteral("/help");
    const QFileInfo file(folder + QLatin1Char('/') + page);
    // The search path is set before either branch, so relative links and images inside a page
    // resolve against the help folder.
    browser_->setSearchPaths({folder});
    if (!file.exists()) {
        // The missing path is HTML-escaped, so characters such as < in a page name show as
        // written.
        browser_->setHtml(QStringLiteral("<h3>找不到帮助文件</h3><p>%1</p>").arg(file.filePath().toHtmlEscaped()));
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return true;
}

HelpViewer* HelpViewer::showTopic(QWidget* parent, const QString& page)
{
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer(parent);
    viewer->open(page);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}
