/*
 * Creates and administers a CUPS print queue for the tests by running the CUPS client commands as
 * child processes, each with CUPS_SERVER set when the queue belongs to a named server. The
 * constructor writes a PPD into its own temporary folder and registers the queue with lpadmin.
 * Every later administrative step goes through run, which stores a failure's text in error_, so
 * made() and error() reflect the most recent failure, not only the construction. Job counting
 * instead calls libcups, loaded at run time, while ScopedCupsServer points the process at the
 * queue's server. device() hands out a QtPrintDevice that shares ownership of the QPrinter it was
 * built on.
 */
#include "support/CupsTestQueue.h"

#include "support/ScopedCupsServer.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>
#include <optional>

#include <dlfcn.h>

namespace {

// Each command gets 60 s to start and another 60 s to finish; a slower command counts as failed.
constexpr int kCommandMs = 60000;

// Runs a CUPS client command, on `server` when one is named; its standard
// output, or nullopt with `error` set when it cannot be started or fails.
std::optional<QString> RunCommand(const QString& program, const QStringList& arguments, QString& error,
                                  const QString& server = QString())
{
    QProcess p;
    // Only a named server changes the environment: the child gets a copy of this process's
    // environment with CUPS_SERVER added, so the caller's own settings are untouched.
    if (!server.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), server);
        p.setProcessEnvironment(environment);
    }
    p.start(program, arguments);
    if (!p.waitForStarted(kCommandMs)) {
        error = QStringLiteral("%1 cannot be started: %2").arg(program, p.errorString());
        return std::nullopt;
    }
    // Closing standard input at once means a command that reads it sees its end instead of waiting
    // until the timeout.
    p.closeWriteChannel();
    // A crash, a timeout or any non-zero exit code is a failure; the error names the command line
    // and the trimmed standard error, e.g. "lpadmin -x NAME failed: ...".
    if (!p.waitForFinished(kCommandMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QStringLiteral("%1 %2 failed: %3")
                    .arg(program, arguments.join(QLatin1Char(' ')),
                         QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A PPD of our own: a PostScript-level description that CUPS reads for the
// queue's papers and landscape rule, and a filter line that hands PDF pages
// to the device unchanged (no filter package needed), or to a filter that
// fails at once.
QByteArray Ppd(CupsTestQueue::Driver driver)
{
    // Only Plus90 and Minus90 add a *LandscapeOrientation line; NoLandscape and FailingFilter
    // leave it out, and NoPpd never reaches this function.
    QByteArray landscape;
    if (driver == CupsTestQueue::Driver::Plus90)
        landscape = "*LandscapeOrientation: Plus90\n";
    else if (driver == CupsTestQueue::Driver::Minus90)
        landscape = "*LandscapeOrientation: Minus90\n";
    // Sizes are PostScript points (1/72 inch): A4 is 595 x 842 and A3 is 842 x 1191, and the
    // imageable area of each is the whole sheet. The filter cost is 0, and "-" passes PDF to the
    // device unchanged, while /bin/false exits with failure for every job.
    return QByteArray("*PPD-Adobe: \"4.3\"\n"
                      "*FormatVersion: \"4.3\"\n"
                      "*FileVersion: \"1.0\"\n"
                      "*LanguageVersion: English\n"
                      "*LanguageEncoding: ISOLatin1\n"
                      "*PCFileName: \"BPTEST.PPD\"\n"
                      "*Manufacturer: \"billprint tests\"\n"
                      "*Product: \"(Test Queue)\"\n"
                      "*ModelName: \"Test Queue\"\n"
                      "*ShortNickName: \"Test Queue\"\n"
                      "*NickName: \"Test Queue\"\n"
                      "*PSVersion: \"(3010.000) 0\"\n"
                      "*LanguageLevel: \"3\"\n"
                      "*ColorDevice: False\n"
                      "*DefaultColorSpace: Gray\n"
                      "*FileSystem: False\n"
                      "*Throughput: \"1\"\n")
           + landscape
           + (driver == CupsTestQueue::Driver::FailingFilter
                  ? QByteArray("*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 /bin/false\"\n")
                  : QByteArray("*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 -\"\n"))
           + QByteArray("*OpenUI *PageSize/Media Size: PickOne\n"
                        "*OrderDependency: 10 AnySetup *PageSize\n"
                        "*DefaultPageSize: A4\n"
                        "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                        "*PageSize A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n"
                        "*CloseUI: *PageSize\n"
                        "*OpenUI *PageRegion: PickOne\n"
                        "*OrderDependency: 10 AnySetup *PageRegion\n"
                        "*DefaultPageRegion: A4\n"
                        "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                        "*PageRegion A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n"
                        "*CloseUI: *PageRegion\n"
                        "*DefaultImageableArea: A4\n"
                        "*ImageableArea A4/A4: \"0 0 595 842\"\n"
                        "*ImageableArea A3/A3: \"0 0 842 1191\"\n"
                        "*DefaultPaperDimension: A4\n"
                        "*PaperDimension A4/A4: \"595 842\"\n"
                        "*PaperDimension A3/A3: \"842 1191\"\n");
}

// libcups' own job listing, from the library as the program opens it.
struct JobListing {
    // The pointers have the exact types of the libcups declarations, so the calls below are
    // checked against cups.h; both stay null when the library or a symbol is missing.
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
};

const JobListing& Listing()
{
    // The lambda runs once, on the first call, and its result is kept for the rest of the process;
    // the library handle is not closed, so the pointers stay valid.
    static const JobListing listing = [] {
        JobListing l;
        // RTLD_LOCAL keeps the library's symbols out of the global namespace; only the two
        // looked-up functions are used.
        if (void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            l.getJobs = reinterpret_cast<decltype(l.getJobs)>(dlsym(library, "cupsGetJobs2"));
            l.freeJobs = reinterpret_cast<decltype(l.freeJobs)>(dlsym(library, "cupsFreeJobs"));
        }
        return l;
    }();
    return listing;
}

} // namespace

// Returns an empty string when the scheduler answers, and otherwise a reason a test can print when
// it skips.
QString CupsTestQueue::Unavailable()
{
    QString error;
    const std::optional<QString> status = RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")}, error);
    if (!status)
        return QStringLiteral("no CUPS server answers (%1)").arg(error);
    // lpstat -r prints "scheduler is running" when the scheduler is up; any other text means it is
    // not, and that text goes into the message.
    if (!status->startsWith(QStringLiteral("scheduler is running")))
        return QStringLiteral("no CUPS server answers (lpstat -r: %1)").arg(status->trimmed());
    return {};
}

CupsTestQueue::CupsTestQueue(Driver driver, const QString& server) : server_(server)
{
    // The process id, a per-process counter and a random number up to 999999 together give a name
    // such as billprint_test_4711_2_531337. The counter is atomic, so two queues made in the same
    // process at once still get different numbers.
    static std::atomic<int> made{0};
    name_ = QStringLiteral("billprint_test_%1_%2_%3")
                .arg(QCoreApplication::applicationPid())
                .arg(++made)
                .arg(QRandomGenerator::global()->bounded(1000000));
    // With no folder for the PPD, lpadmin never runs, so no queue exists and made() is false.
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder for the PPD");
        return;
    }
    // -E enables the queue and makes it accept jobs; the device file:/dev/null discards every job
    // it prints.
    QStringList arguments{QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("file:/dev/null")};
    // NoPpd omits -P, which leaves a raw queue that passes jobs on without a driver.
    if (driver != Driver::NoPpd) {
        const QString ppd = dir_.filePath(QStringLiteral("queue.ppd"));
        QFile file(ppd);
        if (!file.open(QIODevice::WriteOnly) || file.write(Ppd(driver)) < 0) {
            error_ = QStringLiteral("the PPD cannot be written");
            return;
        }
        file.close();
        arguments << QStringLiteral("-P") << ppd;
    }
    // A failure of lpadmin reaches error_ through run, so made() turns false.
    run(QStringLiteral("lpadmin"), arguments);
}

CupsTestQueue::~CupsTestQueue()
{
    // remove() sets removed_ even when lpadmin fails, so the destructor never issues a second
    // lpadmin -x.
    if (!removed_)
        remove();
}

bool CupsTestQueue::run(const QString& program, const QStringList& arguments, QString* output)
{
    QString error;
    // The command runs on the queue's own server; error_ is overwritten only on failure, so an
    // earlier error stays until another command fails.
    const std::optional<QString> out = RunCommand(program, arguments, error, server_);
    if (!out) {
        error_ = error;
        return false;
    }
    // output is written only after success, so a caller's string keeps its old value when the
    // command fails.
    if (output)
        *output = *out;
    return true;
}

bool CupsTestQueue::reject() { return run(QStringLiteral("cupsreject"), {name_}); }

bool CupsTestQueue::stop(const QString& reason)
{
    QStringList arguments;
    if (!reason.isEmpty())
        arguments << QStringLiteral("-r") << reason;
    // The -r reason must come before the queue name, because cupsdisable reads its options first.
    return run(QStringLiteral("cupsdisable"), arguments << name_);
}

bool CupsTestQueue::remove()
{
    removed_ = true;
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
}

bool CupsTestQueue::hold()
{
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name_, QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")});
}

bool CupsTestQueue::printThrough(const QString& device)
{
    // abort-job makes the queue abort a job whose backend fails, instead of stopping the queue, so
    // later jobs still reach the device.
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name_, QStringLiteral("-v"), device,
                                           QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")});
}

int CupsTestQueue::jobsNotCancelled()
{
    const JobListing& listing = Listing();
    // Either symbol missing makes counting impossible, and -1 tells the caller, as for any other
    // failure here.
    if (!listing.getJobs || !listing.freeJobs) {
        error_ = QStringLiteral("libcups cannot list jobs");
        return -1;
    }
    // Asked of the queue's own server, every user's jobs in any state.
    std::optional<ScopedCupsServer> onServer;
    if (!server_.isEmpty())
        onServer.emplace(server_);
    cups_job_t* jobs = nullptr;
    // CUPS_HTTP_DEFAULT uses the default connection, which onServer has redirected while it lives;
    // myjobs 0 asks for every user's jobs and CUPS_WHICHJOBS_ALL for every state.
    const int listed = listing.getJobs(CUPS_HTTP_DEFAULT, &jobs, name_.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    if (listed < 0) {
        error_ = QStringLiteral("the queue's jobs cannot be listed");
        return -1;
    }
    int count = 0;
    // Pending, held, processing, stopped and completed jobs count. For example, three listed jobs
    // of which one was cancelled give 2.
    for (int i = 0; i < listed; ++i)
        if (jobs[i].state != IPP_JSTATE_CANCELED && jobs[i].state != IPP_JSTATE_ABORTED)
            ++count;
    // cupsFreeJobs is called only when the listing returned jobs; with none listed the count is 0.
    if (listed > 0)
        listing.freeJobs(listed, jobs);
    return count;
}

int CupsTestQueue::handOver(const QString& file)
{
    QString said;
    if (!run(QStringLiteral("lp"), {QStringLiteral("-d"), name_, file}, &said))
        return -1;
    // "request id is QUEUE-ID (1 file(s))"
    const QString prefix = QStringLiteral("request id is %1-").arg(name_);
    const qsizetype at = said.indexOf(prefix);
    bool read = false;
    // From "request id is NAME-17 (1 file(s))" the text after the prefix is "17 (1 file(s))", and
    // its first space-separated field gives 17. A missing prefix leaves read false.
    const int id = at < 0 ? 0 : said.mid(at + prefix.size()).section(QLatin1Char(' '), 0, 0).toInt(&read);
    // A missing or unparsable id, or one that is zero or below, counts as failure; error_ then
    // quotes lp's output.
    if (!read || id <= 0) {
        error_ = QStringLiteral("lp named no job: %1").arg(said.trimmed());
        return -1;
    }
    return id;
}

bool CupsTestQueue::cancelAll() { return run(QStringLiteral("cancel"), {QStringLiteral("-a"), name_}); }

bool CupsTestQueue::usePolicy(const QString& policy)
{
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name_, QStringLiteral("-o"), QStringLiteral("printer-op-policy=") + policy});
}

std::shared_ptr<QtPrintDevice> CupsTestQueue::device() const
{
    // printer is declared before device, so the device is destroyed before the printer it was
    // built on.
    struct PrinterAndDevice {
        QPrinter printer{QPrinter::HighResolution};
        std::optional<QtPrintDevice> device;
    };
    auto both = std::make_shared<PrinterAndDevice>();
    both->printer.setPrinterName(name_);
    // The device is built only after the printer has its name, which the optional makes possible
    // inside a single allocation.
    both->device.emplace(both->printer);
    // The aliasing constructor returns a pointer to the device that owns the whole struct, so the
    // QPrinter lives as long as any copy of the returned pointer.
    return std::shared_ptr<QtPrintDevice>(both, &*both->device);
}
