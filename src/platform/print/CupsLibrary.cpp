/*
 * Loads libcups at run time and fills a CupsLibrary with its functions, at most once per program.
 * Cups() keeps the result in a function-local static, so Open runs only on the first call; every
 * later call returns the same pointer or the same nullptr. Open succeeds only when every listed
 * symbol resolves; if any one is missing, it closes the library and returns nothing.
 */
#include "platform/print/CupsLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Points `function` at the library's symbol `name`; false when it has none.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    // dlsym gives a void pointer, which is cast to the member's function-pointer type; the member
    // is null when the name is absent.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CupsLibrary> Open()
{
    // Local: the symbols serve these pointers only and resolve nothing else.
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    CupsLibrary cups{};
    // The && chain stops at the first missing symbol, so the later members stay null from the
    // value-initialised struct; such a struct is thrown away and never returned.
    const bool complete = Resolve(library, "cupsGetPPD", cups.getPPD)
                          && Resolve(library, "ppdOpenFile", cups.ppdOpenFile)
                          && Resolve(library, "ppdClose", cups.ppdClose)
                          && Resolve(library, "cupsLastError", cups.lastError)
                          && Resolve(library, "cupsLastErrorString", cups.lastErrorString)
                          && Resolve(library, "cupsUser", cups.user)
                          && Resolve(library, "cupsDoRequest", cups.doRequest)
                          && Resolve(library, "ippNewRequest", cups.ippNewRequest)
                          && Resolve(library, "ippAddString", cups.ippAddString)
                          && Resolve(library, "ippAddStrings", cups.ippAddStrings)
                          && Resolve(library, "ippAddInteger", cups.ippAddInteger)
                          && Resolve(library, "ippAddBoolean", cups.ippAddBoolean)
                          && Resolve(library, "ippDelete", cups.ippDelete)
                          && Resolve(library, "ippFirstAttribute", cups.ippFirstAttribute)
                          && Resolve(library, "ippNextAttribute", cups.ippNextAttribute)
                          && Resolve(library, "ippGetName", cups.ippGetName)
                          && Resolve(library, "ippGetGroupTag", cups.ippGetGroupTag)
                          && Resolve(library, "ippGetInteger", cups.ippGetInteger)
                          && Resolve(library, "ippGetCount", cups.ippGetCount)
                          && Resolve(library, "ippGetString", cups.ippGetString)
                          && Resolve(library, "ippPort", cups.ippPort)
                          && Resolve(library, "httpAssembleURI", cups.httpAssembleURI);
    if (!complete) {
        // The handle is closed only here, on failure; a successful load never calls dlclose.
        dlclose(library);
        return std::nullopt;
    }
    // Kept open for the program's life: Qt's CUPS support may hold it too.
    return cups;
}

} // namespace

const CupsLibrary* Cups()
{
    // The static is initialised once, even if first calls happen at the same time on several
    // threads, and a failed load is not retried on later calls.
    static const std::optional<CupsLibrary> cups = Open();
    return cups ? &*cups : nullptr;
}
