/*
 * instance() returns the current launcher, a QProcess-based one until install puts another in
 * place. ScriptedLauncher installs itself for its lifetime.
 */
#include "platform/services/ProgramLauncher.h"

#include <QProcess>

namespace {
class RealLauncher : public ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};
RealLauncher g_real;
ProgramLauncher* g_current = &g_real;
} // namespace

ProgramLauncher& ProgramLauncher::instance() { return *g_current; }
void ProgramLauncher::install(ProgramLauncher* launcher) { g_current = launcher ? launcher : &g_real; }

ScriptedLauncher::ScriptedLauncher() { install(this); }
ScriptedLauncher::~ScriptedLauncher() { install(nullptr); }

// Arguments are ignored. A start succeeds only when the exact program name is listed in available.
bool ScriptedLauncher::startDetached(const QString& program, const QStringList&)
{
    tried << program;
    return available.contains(program);
}
