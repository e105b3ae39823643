#pragma once
// The program's help: HTML pages in the help folder, shown in a small viewer.
#include <QDialog>

class QTextBrowser;

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Shows a page of the help folder in the one viewer window (made on first use).
    static HelpViewer* showTopic(QWidget* parent, const QString& page);
    QTextBrowser* browser() const { return browser_; }
    bool open(const QString& page);

private:
    QTextBrowser* browser_ = nullptr;
};
