#pragma once
// A print queue of the local CUPS server (or of a server of the test's own),
// made by a test and removed when the object goes: a name of its own (test
// programs running at once never share a queue), a PPD written here (A4 and
// A3, the whole sheet printable, PDF pages taken as they come, the landscape
// rule asked for) or none, and the device file:/dev/null, so that a job the
// queue takes prints into nothing at once. The CUPS client's commands run
// without a shell.
#include "platform/print/QtPrintDevice.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class CupsTestQueue {
public:
    enum class Driver {
        Plus90,        // a PPD with *LandscapeOrientation: Plus90
        Minus90,       // a PPD with *LandscapeOrientation: Minus90
        NoLandscape,   // a PPD that names no landscape rule
        NoPpd,         // a raw queue: no PPD at all
        FailingFilter, // a PPD whose filter fails every job (/bin/false)
    };

    // Why no queue can be made here (no CUPS server answers, or the CUPS
    // client is not installed); empty when one can.
    static QString Unavailable();

    // On `server` (as CUPS_SERVER takes it; empty: the one this process
    // uses). To print to a queue of another server, the test points the
    // process at it first (ScopedCupsServer).
    explicit CupsTestQueue(Driver driver = Driver::NoLandscape, const QString& server = QString());
    ~CupsTestQueue(); // removes the queue when it is still there
    CupsTestQueue(const CupsTestQueue&) = delete;
    CupsTestQueue& operator=(const CupsTestQueue&) = delete;

    // Whether the queue was made; error() says why not.
    bool made() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString name() const { return name_; }

    // What an administrator does to the queue; each false (error() set) when
    // the command fails.
    bool reject(); // cupsreject: new jobs are refused
    // cupsdisable: jobs are taken and wait; `reason` (cupsdisable -r) is the
    // printer's state message, CUPS's own "Paused" when none is given.
    bool stop(const QString& reason = QString());
    bool remove(); // lpadmin -x: the queue is deleted
    bool hold();   // job-hold-until-default=indefinite: new jobs are held until released
    // The queue's jobs go to `device`; a job its backend fails is aborted
    // (printer-error-policy abort-job).
    bool printThrough(const QString& device);

    // The queue's jobs that printed or can still print: those it holds or
    // held in any state but cancelled or aborted; -1 when it cannot be asked.
    int jobsNotCancelled();

    // Hands `file` to the queue (lp); the job's id, or -1 (error() set).
    int handOver(const QString& file);
    // Cancels every job of the queue (cancel -a); they stay in its history.
    bool cancelAll();
    // The queue's operations go by the server's policy `policy`
    // (printer-op-policy).
    bool usePolicy(const QString& policy);

    // The printer the printer dialog hands over when the operator picks the
    // queue (a QPrinter at high resolution named for it) with the device the
    // program makes on it; the device keeps its printer alive.
    std::shared_ptr<QtPrintDevice> device() const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir dir_;
    QString name_;
    QString server_;
    QString error_;
    bool removed_ = false;
};
