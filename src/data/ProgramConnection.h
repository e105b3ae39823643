#pragma once
// The program's one database connection (ModulePubvar::DbConnection), which
// may still be opening on a worker thread: the key derivation of the
// encrypted file is slow on purpose, and the first window needs no database.
// Every use of the connection goes through this object and waits for an open
// still running, so nothing sees the connection before its open has ended.
//
// Used from the user-interface thread; the worker runs only the open it was
// given and hands over its connection, which this thread uses from then on.
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DbConnection;
class QObject;
class QThread;

class ProgramConnection {
public:
    using Opener = std::function<std::shared_ptr<DbConnection>()>;

    ProgramConnection() = default;
    ~ProgramConnection(); // waits for an open still running
    ProgramConnection(const ProgramConnection&) = delete;
    ProgramConnection& operator=(const ProgramConnection&) = delete;

    // Runs `open` on a worker thread; its connection becomes this one when
    // it is first used. An open that throws leaves no connection and keeps
    // its reason for takeOpenFailure(). May be called before the application
    // object exists. An open still running is waited for and its outcome
    // replaced.
    void openInBackground(Opener open);
    // True from openInBackground() until the open's outcome has been taken
    // by a use of the connection.
    bool opening() const { return worker_ != nullptr; }
    // Calls `done` on `context`'s thread once the open now running has ended
    // (soon, when none runs). It may be called twice.
    void whenOpened(QObject* context, const std::function<void()>& done) const;
    // The reason the last open in the background failed, once; nothing when
    // it succeeded or its failure was taken already. Waits for the open.
    std::optional<QString> takeOpenFailure();
    // True while a use of the connection waits for the open (tests watch it).
    bool waitedFor() const { return waiting_.load(); }

    // The connection, once any open still running has ended: none when there
    // is none or the open failed.
    const std::shared_ptr<DbConnection>& get() const;
    DbConnection* operator->() const { return get().get(); }
    DbConnection& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator const std::shared_ptr<DbConnection>&() const { return get(); }

    // Puts another connection (or none) in place; an open still running is
    // waited for and its outcome dropped.
    ProgramConnection& operator=(std::shared_ptr<DbConnection> connection);
    void reset() { *this = nullptr; }

private:
    struct Outcome {
        std::shared_ptr<DbConnection> connection;
        std::optional<QString> failure;
    };
    // Waits for the worker and takes its outcome.
    void finishOpening() const;

    mutable std::shared_ptr<DbConnection> connection_;
    mutable std::optional<QString> failure_;
    mutable QThread* worker_ = nullptr;
    mutable std::shared_ptr<Outcome> outcome_; // written by the worker until it ends
    mutable std::atomic<bool> waiting_{false};
};
