#include "tools/FileDialogService.h"

#include "tools/NameOnlyFileIcons.h"
#include "tools/ProgramLocaleFileList.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

class RealFileDialog : public FileDialogService {
public:
    QString choose(QWidget* parent, const FileDialogRequest& r) override
    {
        // Outlives the dialog, which only borrows it.
        NameOnlyFileIcons icons;
        QFileDialog dialog(parent);
        // Qt's own dialog, whatever the desktop offers: it speaks Chinese
        // (a desktop's dialog speaks the desktop's language).
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // Set before the dialog's first turn of the event loop: the file
        // list names and draws the files it has read only then.
        dialog.setIconProvider(&icons);
        dialog.setProxyModel(new ProgramLocaleFileList(&dialog));
        const bool save = r.mode == FileDialogMode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails, true);
        dialog.setNameFilter(r.filterDescription + QStringLiteral(" (") + r.filterPattern + QLatin1Char(')'));
        dialog.setDefaultSuffix(r.defaultSuffix);
        if (!r.fileName.isEmpty()) {
            const QFileInfo last(r.fileName);
            dialog.setDirectory(last.absolutePath());
            dialog.selectFile(last.fileName());
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

RealFileDialog g_real;
FileDialogService* g_service = &g_real;

} // namespace

QString ShowFileDialog(QWidget* parent, const FileDialogRequest& request)
{
    return g_service->choose(parent, request);
}

void SetFileDialogService(FileDialogService* service) { g_service = service ? service : &g_real; }

ScriptedFileDialog::ScriptedFileDialog() { SetFileDialogService(this); }
ScriptedFileDialog::~ScriptedFileDialog() { SetFileDialogService(nullptr); }

QString ScriptedFileDialog::choose(QWidget*, const FileDialogRequest& request)
{
    shown_.append(request);
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}
