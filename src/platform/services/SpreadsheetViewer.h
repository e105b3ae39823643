#pragma once
// Showing a finished spreadsheet file to the operator, as a service. The
// program is started detached with an argument list (no shell), never waited
// for and never closed: LibreOffice opens the file as a new untitled document
// ("soffice -n <file>") when it is installed; otherwise "xdg-open <file>" when
// the desktop names a default application for .xlsx files. Tests install a
// scripted double, so no test starts a program.
#include <QString>
#include <QStringList>

class SpreadsheetViewer {
public:
    virtual ~SpreadsheetViewer() = default;

    // True when a viewer was started for the file.
    bool show(const QString& file);

    // What show() asks of the system.
    virtual bool isInstalled(const QString& program) = 0;
    virtual bool hasDefaultApplication(const QString& mimeType) = 0; // asked with a short time-out
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    static SpreadsheetViewer& instance();
    static void install(SpreadsheetViewer* viewer); // nullptr restores the real one
};

// Installs itself; answers from its lists and records every start.
class ScriptedViewer : public SpreadsheetViewer {
public:
    ScriptedViewer();
    ~ScriptedViewer() override;
    bool isInstalled(const QString& program) override { return installed.contains(program); }
    bool hasDefaultApplication(const QString& mimeType) override { return defaultFor.contains(mimeType); }
    bool startDetached(const QString& program, const QStringList& arguments) override;

    QStringList installed;       // programs found on the path
    QStringList defaultFor;      // mime types with a default application
    QStringList failing;         // programs whose start fails
    QList<QStringList> started;  // program then arguments, per start tried
};
