#pragma once
// Starting other programs (the calculator) without a shell, as a service.
#include <QString>
#include <QStringList>

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program detached; true when it started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    static ProgramLauncher& instance();
    static void install(ProgramLauncher* launcher); // nullptr restores the real one
};

// Records every start and reports success only for the listed programs.
class ScriptedLauncher : public ProgramLauncher {
public:
    ScriptedLauncher();
    ~ScriptedLauncher() override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    QStringList tried;
    QStringList available;
};
