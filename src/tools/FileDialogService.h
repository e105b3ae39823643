#pragma once
// File dialogs as a service: commands ask through ShowFileDialog(); tests
// install a scripted double that records every dialog and answers in turn.
#include <QList>
#include <QString>

class QWidget;

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString filterDescription; // e.g. "数据文件(.mdb)"
    QString filterPattern;     // e.g. "*.mdb"
    QString defaultSuffix;     // without the dot
    QString fileName;          // offered as the initial choice
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual QString choose(QWidget* parent, const FileDialogRequest& request) = 0;
};

QString ShowFileDialog(QWidget* parent, const FileDialogRequest& request);
// Installs a service; nullptr restores the real one. The caller keeps ownership.
void SetFileDialogService(FileDialogService* service);

// Records every dialog; answers from a queue (cancel when the queue is empty
// or the answer is empty).
class ScriptedFileDialog : public FileDialogService {
public:
    ScriptedFileDialog();   // installs itself
    ~ScriptedFileDialog() override; // restores the real service
    QString choose(QWidget* parent, const FileDialogRequest& request) override;
    void setNextAnswer(const QString& fileName) { answers_.append(fileName); }
    const QList<FileDialogRequest>& shown() const { return shown_; }

private:
    QList<FileDialogRequest> shown_;
    QList<QString> answers_;
};
