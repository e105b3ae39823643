// The bare baseline of the start-up benchmark: a Qt program that shows one
// dialog, started the same way as the program and ended the same way, once
// its dialog is drawn.
#include "app/QuitWhenDrawn.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("登录")));
    if (qEnvironmentVariableIsSet("BILLPRINT_QUIT_WHEN_SHOWN"))
        QuitWhenDrawn(&dialog);
    dialog.show();
    return app.exec();
}
