#include "support/ScopedCupsServer.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace {

// libcups' own cupsSetServer, from the library as the program opens it (the
// same one Qt's CUPS support has loaded); nullptr when there is none.
using SetServer = void (*)(const char*);

SetServer CupsSetServer()
{
    static const SetServer setServer = [] {
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        return library ? reinterpret_cast<SetServer>(dlsym(library, "cupsSetServer")) : nullptr;
    }();
    return setServer;
}

} // namespace

ScopedCupsServer::ScopedCupsServer(const QString& server)
    : hadServer_(qEnvironmentVariableIsSet("CUPS_SERVER")), previous_(qgetenv("CUPS_SERVER"))
{
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    if (const SetServer setServer = CupsSetServer()) {
        // Forgets the server chosen before (and its connection): the next
        // request reads CUPS_SERVER again.
        setServer(nullptr);
        switched_ = true;
    }
}

ScopedCupsServer::~ScopedCupsServer()
{
    if (hadServer_)
        qputenv("CUPS_SERVER", previous_);
    else
        qunsetenv("CUPS_SERVER");
    if (const SetServer setServer = CupsSetServer())
        setServer(nullptr);
}
