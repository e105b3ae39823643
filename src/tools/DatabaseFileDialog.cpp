#include "tools/DatabaseFileDialog.h"

#include "tools/FileDialogService.h"

#include <QFileInfo>

namespace {

QString g_fileName;

QString show(QWidget* parent, FileDialogMode mode)
{
    FileDialogRequest request;
    request.mode = mode;
    request.filterDescription = QStringLiteral("数据文件(.mdb)");
    request.filterPattern = QStringLiteral("*.mdb");
    request.defaultSuffix = QStringLiteral("mdb");
    request.fileName = g_fileName;
    QString chosen = ShowFileDialog(parent, request);
    if (chosen.isEmpty())
        return QString();
    // The default suffix goes onto a typed name that has none; an existing
    // file picked for opening is taken as it is.
    const QFileInfo info(chosen);
    const bool existingToOpen = mode == FileDialogMode::Open && info.exists();
    if (info.suffix().isEmpty() && !existingToOpen && !chosen.endsWith(QLatin1Char('.')))
        chosen += QStringLiteral(".mdb");
    g_fileName = chosen;
    return chosen;
}

} // namespace

namespace DatabaseFileDialog {

QString ShowSave(QWidget* parent) { return show(parent, FileDialogMode::Save); }
QString ShowOpen(QWidget* parent) { return show(parent, FileDialogMode::Open); }
QString FileName() { return g_fileName; }
void SetFileName(const QString& name) { g_fileName = name; }

} // namespace DatabaseFileDialog
