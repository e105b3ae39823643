/*
 * Holds the one database connection while it may still be opening on a worker thread.
 * openInBackground starts a QThread that fills a shared Outcome. Every reader (get,
 * takeOpenFailure, assignment) first calls finishOpening, which joins the thread and moves the
 * outcome into connection_ and failure_. So the worker's result is only read after it has ended.
 */
#include "data/ProgramConnection.h"

#include "data/DbConnection.h"

#include <QMetaObject>
#include <QThread>

ProgramConnection::~ProgramConnection()
{
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

void ProgramConnection::openInBackground(Opener open)
{
    // Joining first moves the earlier open's outcome into connection_ and failure_. The new
    // outcome replaces them when it is itself taken.
    if (worker_)
        finishOpening();
    // Shared between the lambda and this object, so the worker can keep writing to it whatever
    // happens to outcome_ meanwhile.
    auto outcome = std::make_shared<Outcome>();
    // A QThread made here also makes this the thread Qt takes for its main
    // one, should the application object not exist yet.
    worker_ = QThread::create([outcome, open = std::move(open)] {
        try {
            outcome->connection = open();
        } catch (const DbError& e) {
            outcome->failure = e.description();
        } catch (const std::exception& e) {
            outcome->failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            outcome->failure = QStringLiteral("数据库打开失败");
        }
    });
    outcome_ = std::move(outcome);
    worker_->start();
}

void ProgramConnection::finishOpening() const
{
    // Raised only for the length of the join, so waitedFor() shows whether a use actually blocked
    // on the open.
    waiting_.store(true);
    worker_->wait();
    waiting_.store(false);
    delete worker_;
    worker_ = nullptr;
    // Read only after wait() has returned, so the worker's writes to the outcome are complete.
    connection_ = std::move(outcome_->connection);
    failure_ = std::move(outcome_->failure);
    outcome_.reset();
}

void ProgramConnection::whenOpened(QObject* context, const std::function<void()>& done) const
{
    // Connected before looking: an open that ends in between is seen twice
    // rather than never.
    if (worker_) {
        QObject::connect(worker_, &QThread::finished, context, done, Qt::QueuedConnection);
        if (!worker_->isFinished())
            return;
    }
    QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
}

std::optional<QString> ProgramConnection::takeOpenFailure()
{
    if (worker_)
        finishOpening();
    // std::exchange hands out the failure and clears it, so a second call gives nothing.
    return std::exchange(failure_, std::nullopt);
}

const std::shared_ptr<DbConnection>& ProgramConnection::get() const
{
    if (worker_)
        finishOpening();
    return connection_;
}

ProgramConnection& ProgramConnection::operator=(std::shared_ptr<DbConnection> connection)
{
    if (worker_)
        finishOpening();
    connection_ = std::move(connection);
    failure_.reset();
    return *this;
}
