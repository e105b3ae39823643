#pragma once
// The one file dialog of backup and restore: filter "数据文件(.mdb)" (*.mdb),
// default suffix "mdb", and the file chosen last offered the next time.
#include <QString>

class QWidget;

namespace DatabaseFileDialog {

// Shows the dialog as a save or an open dialog. Returns the chosen file (with
// ".mdb" added to a name without a suffix), or an empty text when cancelled;
// a cancel leaves the remembered name as it was.
QString ShowSave(QWidget* parent);
QString ShowOpen(QWidget* parent);

QString FileName();                   // the name offered next (empty at first)
void SetFileName(const QString& name);

} // namespace DatabaseFileDialog
