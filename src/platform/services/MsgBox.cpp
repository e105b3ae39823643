#include "platform/services/MsgBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The width a window's title bar needs to show the whole title. The title bar
// is the window manager's, drawn in a font the program cannot ask for: the
// application's font made bold (as most title bars draw it) stands for it,
// and beside the text there is room for the window-menu icon and the
// minimise, maximise and close buttons, each a square as high as a title bar
// (twice the font's line height).
int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttonSide = 2 * metrics.lineSpacing();
    return metrics.horizontalAdvance(title) + 4 * buttonSide;
}

// QMessageBox is made only a little wider than its title (by Qt's own
// measure), too narrow for a title bar with its buttons: a short box showed
// "澄…" for its title. The row of buttons spans the box, so a box is at
// least as wide as that row.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    buttons->setMinimumWidth(TitleBarWidth(box.windowTitle()) - margins.left() - margins.right());
}

class RealMsgBox : public MsgBoxService {
public:
    MsgResult show(const MsgBoxRequest& r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title);
        // Names and values typed by the operator go into the texts: they are
        // shown as typed, never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(r.text);
        switch (r.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        if (r.buttons == MsgButtons::OkCancel) {
            QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        } else {
            box.setEscapeButton(ok);
        }
        box.setDefaultButton(ok);
        MakeRoomForTitle(box);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton*>(ok) ? MsgResult::Ok : MsgResult::Cancel;
    }
};

RealMsgBox g_real;
MsgBoxService* g_service = &g_real;

} // namespace

QString AppTitle() { return QStringLiteral("澄川票据打印软件"); }

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return g_service->show(MsgBoxRequest{text, buttons, icon, title});
}

void SetMsgBoxService(MsgBoxService* service) { g_service = service ? service : &g_real; }

ScriptedMsgBox::ScriptedMsgBox() { SetMsgBoxService(this); }
ScriptedMsgBox::~ScriptedMsgBox() { SetMsgBoxService(nullptr); }

MsgResult ScriptedMsgBox::show(const MsgBoxRequest& request)
{
    shown_.append(request);
    if (whileShown_)
        whileShown_(request);
    return answers_.isEmpty() ? MsgResult::Ok : answers_.takeFirst();
}

QStringList ScriptedMsgBox::texts() const
{
    QStringList out;
    for (const auto& r : shown_)
        out << r.text;
    return out;
}
