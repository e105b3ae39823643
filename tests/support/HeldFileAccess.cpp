/*
 * Puts a layer of files over the engine's default VFS for one test. The layer hands every file
 * call on to the engine's own file and watches only two events: a read of the database file at one
 * offset, and an exclusive take of lock 0 of the log's index. The constructor makes the layer the
 * default and publishes the hold in g_hold. The layer's calls then report to the hold, whose
 * reached() parks a thread until it is released. The destructor makes the engine's layer the
 * default again and clears g_hold.
 */
#include "support/HeldFileAccess.h"

#include <sqlcipher/sqlite3.h>

#include <cstdlib>

namespace {

// The lock of the log's index that a writer holds from the start of its
// write to its end (the first of the index's locks).
constexpr int kWriteLock = 0;

// Atomic because connection threads read it from inside the engine while the test thread sets and
// clears it.
std::atomic<HeldFileAccess*> g_hold{nullptr};
sqlite3_vfs* g_engine = nullptr; // the engine's own default layer
sqlite3_vfs g_layer;

// A file of the layer: the engine's own file follows it in the same block.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* own;
    bool database; // the database file itself, not its log or another
};

// Valid only for files set up by open below, which puts the engine's file right after the
// LayerFile in one block.
sqlite3_file* Own(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->own; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Own(file)->pMethods; }

} // namespace

struct HeldFileAccessLayer {
    static int close(sqlite3_file* f) { return Methods(f).xClose(Own(f)); }
    static int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
    {
        HeldFileAccess* hold = g_hold.load();
        // The offset must match exactly, so only a read that starts at the page's first byte
        // counts. For example, page 3 with 4096-byte pages is offset 8192.
        if (hold && reinterpret_cast<LayerFile*>(f)->database && hold->at_.kind == HeldFileAccess::Moment::Kind::PageRead
            && offset == hold->at_.offset)
            hold->reached();
        return Methods(f).xRead(Own(f), buffer, amount, offset);
    }
    static int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
    {
        return Methods(f).xWrite(Own(f), buffer, amount, offset);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Own(f), size); }
    static int sync(sqlite3_file* f, int flags) { return Methods(f).xSync(Own(f), flags); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Own(f), size); }
    static int lock(sqlite3_file* f, int level) { return Methods(f).xLock(Own(f), level); }
    static int unlock(sqlite3_file* f, int level) { return Methods(f).xUnlock(Own(f), level); }
    static int checkReservedLock(sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(Own(f), out); }
    static int fileControl(sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Own(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return Methods(f).xSectorSize(Own(f)); }
    static int deviceCharacteristics(sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Own(f)); }
    static int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
    {
        return Methods(f).xShmMap(Own(f), region, size, extend, out);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags)
    {
        const int rc = Methods(f).xShmLock(Own(f), offset, n, flags);
        // Only a one-slot exclusive take of slot 0 counts; shared locks and unlocks
        // (SQLITE_SHM_UNLOCK) pass unseen. A refused try is counted before any hold is considered.
        if (offset == kWriteLock && n == 1 && flags == (SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE)) {
            if (HeldFileAccess* hold = g_hold.load()) {
                hold->writeLockTried(rc == SQLITE_OK);
                if (rc == SQLITE_OK && hold->at_.kind == HeldFileAccess::Moment::Kind::WriteLockTaken)
                    hold->reached();
            }
        }
        return rc;
    }
    static void shmBarrier(sqlite3_file* f) { Methods(f).xShmBarrier(Own(f)); }
    static int shmUnmap(sqlite3_file* f, int deleteFlag) { return Methods(f).xShmUnmap(Own(f), deleteFlag); }
    static int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
    {
        // Returning a null page with SQLITE_OK tells the engine nothing is mapped, so it reads the
        // page through xRead instead.
        if (Methods(f).iVersion < 3) {
            *out = nullptr;
            return SQLITE_OK;
        }
        return Methods(f).xFetch(Own(f), offset, amount, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
    {
        return Methods(f).iVersion < 3 ? SQLITE_OK : Methods(f).xUnfetch(Own(f), offset, page);
    }

    static const sqlite3_io_methods kMethods;

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* layered = reinterpret_cast<LayerFile*>(file);
        // layered + 1 is the first byte past the LayerFile. The block is szOsFile bytes, which the
        // constructor sized to hold both files.
        layered->own = reinterpret_cast<sqlite3_file*>(layered + 1);
        layered->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        const int rc = g_engine->xOpen(g_engine, name, layered->own, flags, outFlags);
        // A file the engine could not open has no methods: nothing is closed.
        layered->base.pMethods = layered->own->pMethods ? &kMethods : nullptr;
        return rc;
    }
};

const sqlite3_io_methods HeldFileAccessLayer::kMethods = {
    3,
    HeldFileAccessLayer::close,
    HeldFileAccessLayer::read,
    HeldFileAccessLayer::write,
    HeldFileAccessLayer::truncate,
    HeldFileAccessLayer::sync,
    HeldFileAccessLayer::fileSize,
    HeldFileAccessLayer::lock,
    HeldFileAccessLayer::unlock,
    HeldFileAccessLayer::checkReservedLock,
    HeldFileAccessLayer::fileControl,
    HeldFileAccessLayer::sectorSize,
    HeldFileAccessLayer::deviceCharacteristics,
    HeldFileAccessLayer::shmMap,
    HeldFileAccessLayer::shmLock,
    HeldFileAccessLayer::shmBarrier,
    HeldFileAccessLayer::shmUnmap,
    HeldFileAccessLayer::fetch,
    HeldFileAccessLayer::unfetch,
};

HeldFileAccess::HeldFileAccess(Moment at, std::function<bool()> release)
    : at_(at), release_(std::move(release)), maker_(std::this_thread::get_id())
{
    // exchange both publishes this hold and checks for another one; a second live hold ends the
    // process.
    if (g_hold.exchange(this) != nullptr)
        std::abort(); // one at a time
    g_engine = sqlite3_vfs_find(nullptr);
    // Copying keeps every engine method but xOpen. The name is changed so that it does not clash
    // with the engine's registration. pNext is cleared because registering links the layer anew.
    g_layer = *g_engine;
    g_layer.zName = "held-file-access";
    // Each file block holds a LayerFile followed by the engine's own file of g_engine->szOsFile
    // bytes.
    g_layer.szOsFile = int(sizeof(LayerFile)) + g_engine->szOsFile;
    g_layer.pNext = nullptr;
    g_layer.xOpen = HeldFileAccessLayer::open;
    sqlite3_vfs_register(&g_layer, 1);
}

HeldFileAccess::~HeldFileAccess()
{
    sqlite3_vfs_unregister(&g_layer);
    sqlite3_vfs_register(g_engine, 1);
    g_hold.store(nullptr);
}

void HeldFileAccess::reached()
{
    // The making thread is never held, so the test's own connections pass. The exchange lets only
    // the first other thread to arrive wait; later arrivals return at once.
    if (std::this_thread::get_id() == maker_ || held_.exchange(true))
        return;
    holding_.store(true);
    // Polls on the held thread until letGo() is called or release_ returns true; an empty release_
    // leaves only letGo().
    while (!letGo_.load() && !(release_ && release_()))
        std::this_thread::yield();
    holding_.store(false);
}

void HeldFileAccess::writeLockTried(bool taken)
{
    // Successful takes are not counted; only refused ones are, split by the thread that tried.
    if (taken)
        return;
    if (std::this_thread::get_id() == maker_)
        ++refusedToMaker_;
    else
        ++refusedToOthers_;
}
