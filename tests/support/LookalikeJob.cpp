/*
 * Resolves libcups functions at run time with dlopen and dlsym, once per process, and uses them to
 * make a held print job that copies the title of the current user's newest job on a queue.
 * Making() fills the function table on its first call and caches it in a function-local static.
 * HoldJobLikeTheNewest refuses when any entry is missing. Otherwise it connects, lists the user's
 * jobs and keeps the highest id's title, creates a job with an indefinite hold, sends a tiny PDF
 * as its only document and closes the connection.
 */
#include "support/LookalikeJob.h"

#include <QFile>

#include <cups/cups.h>

#include <dlfcn.h>

namespace {

// libcups' functions, from the library as the program opens it.
struct JobMaking {
    // Each field has the exact type of the libcups function of the same name, so calls through it
    // are checked against the header; a field stays null until Resolve finds its symbol.
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsCreateJob) createJob = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    // True only when all eleven symbols were found; a library missing any one of them makes
    // HoldJobLikeTheNewest fail before connecting.
    bool complete() const
    {
        return connect && close && getJobs && freeJobs && addOption && freeOptions && createJob && startDocument
               && writeRequestData && finishDocument && lastErrorString;
    }
};

template <typename Function>
void Resolve(void* library, const char* name, Function& function)
{
    // dlsym yields null for an unknown name, which leaves the field null and complete() false.
    function = reinterpret_cast<Function>(dlsym(library, name));
}

const JobMaking& Making()
{
    // Built once, on first use, under C++'s thread-safe static initialisation; if dlopen fails
    // every field stays null. The handle is never closed, so the resolved pointers stay valid for
    // the whole process.
    static const JobMaking making = [] {
        JobMaking m;
        if (void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            Resolve(library, "httpConnect2", m.connect);
            Resolve(library, "httpClose", m.close);
            Resolve(library, "cupsGetJobs2", m.getJobs);
            Resolve(library, "cupsFreeJobs", m.freeJobs);
            Resolve(library, "cupsAddOption", m.addOption);
            Resolve(library, "cupsFreeOptions", m.freeOptions);
            Resolve(library, "cupsCreateJob", m.createJob);
            Resolve(library, "cupsStartDocument", m.startDocument);
            Resolve(library, "cupsWriteRequestData", m.writeRequestData);
            Resolve(library, "cupsFinishDocument", m.finishDocument);
            Resolve(library, "cupsLastErrorString", m.lastErrorString);
        }
        return m;
    }();
    return making;
}

} // namespace

int HoldJobLikeTheNewest(const QString& server, const QString& queue, QString& error)
{
    const JobMaking& cups = Making();
    if (!cups.complete()) {
        error = QStringLiteral("libcups cannot make jobs");
        return -1;
    }
    http_t* http = cups.connect(QFile::encodeName(server).constData(), 631, nullptr, AF_UNSPEC,
                                HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    if (!http) {
        error = QStringLiteral("no connection to %1").arg(server);
        return -1;
    }
    const QByteArray name = queue.toUtf8();
    cups_job_t* jobs = nullptr;
    // myjobs=1 limits the list to this user's jobs, and CUPS_WHICHJOBS_ALL includes finished ones;
    // a failed listing returns a count below 1, so the loop is skipped and newest stays 0.
    const int listed = cups.getJobs(http, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    QByteArray title;
    int newest = 0;
    // The highest id is taken as the newest: for ids 7, 12 and 9 the loop keeps 12 and its title.
    // The title is copied into a QByteArray because freeJobs releases the array below.
    for (int i = 0; i < listed; ++i) {
        if (jobs[i].id > newest) {
            newest = jobs[i].id;
            title = jobs[i].title;
        }
    }
    // The array is freed only when jobs were actually returned.
    if (listed > 0)
        cups.freeJobs(listed, jobs);
    int id = -1;
    if (newest == 0) {
        error = QStringLiteral("no job of this user on %1 to look like").arg(queue);
    } else {
        cups_option_t* options = nullptr;
        // addOption returns the new option count (1 here); the hold keeps the job from printing
        // until it is released.
        const int count = cups.addOption("job-hold-until", "indefinite", 0, &options);
        // createJob returns 0 on failure, which the check below treats like any later failing
        // step.
        const int made = cups.createJob(http, name.constData(), title.constData(), count, options);
        cups.freeOptions(count, options);
        static const char pdf[] = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";
        // The && chain stops at the first failing step; last_document=1 makes this the job's only
        // document. An id is returned only if the document is finished with IPP_STATUS_OK.
        if (made > 0
            && cups.startDocument(http, name.constData(), made, "lookalike.pdf", CUPS_FORMAT_PDF, 1)
                   == HTTP_STATUS_CONTINUE
            && cups.writeRequestData(http, pdf, sizeof pdf - 1) == HTTP_STATUS_CONTINUE
            && cups.finishDocument(http, name.constData()) == IPP_STATUS_OK)
            id = made;
        else
            error = QStringLiteral("the lookalike job was not made: %1").arg(QString::fromUtf8(cups.lastErrorString()));
    }
    // Reached on both the success and the error path once a connection exists.
    cups.close(http);
    return id;
}
