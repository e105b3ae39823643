#pragma once
// libcups, opened the first time the program asks the print server something
// (a queue's PPD, what became of a job), never at start: the program does not
// link it, as the library brings a dozen more with it (TLS, Kerberos, service
// discovery) that the login window has no use for. Qt's own CUPS support
// opens the same library when the first printer is made; both then share it.
//
// The headers give the functions' types and the structures' layout only.
#include <cups/cups.h>
#include <cups/ppd.h>

// libcups marks its PPD functions deprecated; they are still the one way to
// read a queue's PPD, as Qt's own CUPS support reads it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

struct CupsLibrary {
    decltype(&::cupsGetPPD) getPPD;
    decltype(&::ppdOpenFile) ppdOpenFile;
    decltype(&::ppdClose) ppdClose;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsUser) user;
    // IPP requests of the program's own (what became of a job).
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::ippAddBoolean) ippAddBoolean;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetGroupTag) ippGetGroupTag;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetCount) ippGetCount;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippPort) ippPort;
    decltype(&::httpAssembleURI) httpAssembleURI;
};

#pragma GCC diagnostic pop

// The library's functions, opened on the first call; nullptr when libcups
// cannot be opened or lacks one of them (then nothing can be asked of CUPS).
const CupsLibrary* Cups();
