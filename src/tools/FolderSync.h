#pragma once
// Syncing a folder as a service. A file's own sync puts its bytes on the
// disk, not its name: a name linked, renamed or removed in a folder is there
// across a power loss only once the folder itself is synced. Tests install a
// double that watches each sync and can make it fail.
#include <QString>
#include <QStringList>

#include <functional>

class FolderSync {
public:
    virtual ~FolderSync() = default;
    // Puts the names in `folder` on the disk as they are now; false, with
    // the reason in `error`, when the folder cannot be opened or synced.
    virtual bool sync(const QString& folder, QString* error) = 0;

    static FolderSync& instance();
    static void install(FolderSync* sync); // nullptr restores the real one
};

// Records every folder synced and syncs it, unless told to fail: then every
// sync fails and nothing is synced. `onSync`, when set, runs first for each
// sync, while the files are as the sync finds them.
class ScriptedFolderSync : public FolderSync {
public:
    ScriptedFolderSync();           // installs itself
    ~ScriptedFolderSync() override; // restores the real one
    bool sync(const QString& folder, QString* error) override;

    QStringList synced;
    bool failing = false;
    std::function<void(const QString& folder)> onSync;
};
