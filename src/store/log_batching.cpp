#include "store/log_batching.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/fatal.h"

namespace ostrel {
namespace {

// About 30 pages with their frame headers per write: the default layer writes at most
// 128 KB less one byte in a call (and reports a full disk past that).
constexpr int kBatchBytes = 128 * 1024 - 1;

enum class Kind { other, store, log };

// Every file opened through the layer: ours first, the default layer's file right after it.
struct File {
    sqlite3_file base;
    sqlite3_file* real = nullptr;
    Kind kind = Kind::other;
    File* log = nullptr;    // a store file's open log
    File* store = nullptr;  // a log's store file
    char* batch = nullptr;  // a log's appends not yet written
    int batchLength = 0;
    sqlite3_int64 batchStart = 0;
};
static_assert(sizeof(File) % 8 == 0, "the default layer's file follows ours");

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods* realMethods(File* file) { return file->real->pMethods; }

int writeBatch(File* log) {
    if (log->batchLength == 0) return SQLITE_OK;
    const int length = log->batchLength;
    log->batchLength = 0;
    return realMethods(log)->xWrite(log->real, log->batch, length, log->batchStart);
}

// SQLite makes a commit visible right after such a call, and the call cannot report a failure:
// a log that cannot be written stops the program before the commit is seen.
void writeBatchOrStop(File* log) {
    const int rc = writeBatch(log);
    if (rc != SQLITE_OK)
        fatalStop("store failure (" + std::to_string(rc) + "): the write-ahead log could not be written",
                  __FILE__, __LINE__);
}

void writeStoreLog(sqlite3_file* f) {
    File* file = self(f);
    if (file->kind == Kind::store && file->log) writeBatchOrStop(file->log);
}

// A log's own calls that look at what is on disk see the appends first.
int writeOwnBatch(sqlite3_file* f) {
    File* file = self(f);
    return file->kind == Kind::log ? writeBatch(file) : SQLITE_OK;
}

int closeFile(sqlite3_file* f) {
    File* file = self(f);
    int rc = SQLITE_OK;
    if (file->kind == Kind::log) {
        rc = writeBatch(file);
        sqlite3_free(file->batch);
        if (file->store) file->store->log = nullptr;
    } else if (file->kind == Kind::store && file->log) {
        rc = writeBatch(file->log);
        file->log->store = nullptr;
    }
    const int closed = realMethods(file)->xClose(file->real);
    return rc != SQLITE_OK ? rc : closed;
}

int readFile(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xRead(self(f)->real, data, amount, offset);
}

int writeFile(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    File* file = self(f);
    if (file->kind != Kind::log) return realMethods(file)->xWrite(file->real, data, amount, offset);
    if (file->batchLength > 0 && offset == file->batchStart + file->batchLength &&
        file->batchLength + amount <= kBatchBytes) {
        std::memcpy(file->batch + file->batchLength, data, static_cast<std::size_t>(amount));
        file->batchLength += amount;
        return SQLITE_OK;
    }
    // Anything but the next append (a frame rewritten, the log started over) goes after what
    // came before it, in order.
    if (int rc = writeBatch(file); rc != SQLITE_OK) return rc;
    if (!file->batch && amount < kBatchBytes) file->batch = static_cast<char*>(sqlite3_malloc(kBatchBytes));
    if (!file->batch || amount >= kBatchBytes) return realMethods(file)->xWrite(file->real, data, amount, offset);
    std::memcpy(file->batch, data, static_cast<std::size_t>(amount));
    file->batchStart = offset;
    file->batchLength = amount;
    return SQLITE_OK;
}

int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xTruncate(self(f)->real, size);
}

int syncFile(sqlite3_file* f, int flags) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xSync(self(f)->real, flags);
}

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xFileSize(self(f)->real, size);
}

int lockFile(sqlite3_file* f, int level) { return realMethods(self(f))->xLock(self(f)->real, level); }
int unlockFile(sqlite3_file* f, int level) { return realMethods(self(f))->xUnlock(self(f)->real, level); }
int checkReservedLock(sqlite3_file* f, int* out) {
    return realMethods(self(f))->xCheckReservedLock(self(f)->real, out);
}

int fileControl(sqlite3_file* f, int op, void* arg) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xFileControl(self(f)->real, op, arg);
}

int sectorSize(sqlite3_file* f) { return realMethods(self(f))->xSectorSize(self(f)->real); }
int deviceCharacteristics(sqlite3_file* f) {
    return realMethods(self(f))->xDeviceCharacteristics(self(f)->real);
}

int shmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    return realMethods(self(f))->xShmMap(self(f)->real, page, pageSize, extend, out);
}

// The log's appends are written before a lock of the shared index changes (a writer lets go
// of the log only once they are on disk) and before a barrier (SQLite publishes a commit's
// header right after one).
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    writeStoreLog(f);
    return realMethods(self(f))->xShmLock(self(f)->real, offset, n, flags);
}

void shmBarrier(sqlite3_file* f) {
    writeStoreLog(f);
    realMethods(self(f))->xShmBarrier(self(f)->real);
}

int shmUnmap(sqlite3_file* f, int deleteFlag) {
    writeStoreLog(f);
    return realMethods(self(f))->xShmUnmap(self(f)->real, deleteFlag);
}

int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return realMethods(self(f))->xFetch(self(f)->real, offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return realMethods(self(f))->xUnfetch(self(f)->real, offset, page);
}

// One table per version of the default layer's file methods, so SQLite calls only what it has.
const sqlite3_io_methods* methodsFor(int version) {
    static const auto table = [](int v) {
        sqlite3_io_methods m{};
        m.iVersion = v;
        m.xClose = closeFile;
        m.xRead = readFile;
        m.xWrite = writeFile;
        m.xTruncate = truncateFile;
        m.xSync = syncFile;
        m.xFileSize = fileSize;
        m.xLock = lockFile;
        m.xUnlock = unlockFile;
        m.xCheckReservedLock = checkReservedLock;
        m.xFileControl = fileControl;
        m.xSectorSize = sectorSize;
        m.xDeviceCharacteristics = deviceCharacteristics;
        if (v >= 2) {
            m.xShmMap = shmMap;
            m.xShmLock = shmLock;
            m.xShmBarrier = shmBarrier;
            m.xShmUnmap = shmUnmap;
        }
        if (v >= 3) {
            m.xFetch = fetch;
            m.xUnfetch = unfetch;
        }
        return m;
    };
    static const sqlite3_io_methods tables[] = {table(1), table(2), table(3)};
    return &tables[std::min(std::max(version, 1), 3) - 1];
}

sqlite3_vfs* inner(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = new (f) File{};
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
    const int rc = inner(vfs)->xOpen(inner(vfs), name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (file->real->pMethods) file->real->pMethods->xClose(file->real);
        file->base.pMethods = nullptr;
        return rc;
    }
    if (flags & SQLITE_OPEN_MAIN_DB) {
        file->kind = Kind::store;
    } else if ((flags & SQLITE_OPEN_WAL) && name) {
        // The store file of the same connection, which SQLite opened through this layer.
        file->kind = Kind::log;
        file->store = self(sqlite3_database_file_object(name));
        if (file->store) file->store->log = file;
    }
    file->base.pMethods = methodsFor(file->real->pMethods->iVersion);
    return SQLITE_OK;
}

}  // namespace

const char* registerBatchedLogVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v{};
        v.iVersion = 2;
        v.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
        v.mxPathname = base->mxPathname;
        v.zName = "ostrel-batched-log";
        v.pAppData = base;
        v.xOpen = openFile;
        v.xDelete = [](sqlite3_vfs* x, const char* n, int sync) { return inner(x)->xDelete(inner(x), n, sync); };
        v.xAccess = [](sqlite3_vfs* x, const char* n, int flags, int* out) {
            return inner(x)->xAccess(inner(x), n, flags, out);
        };
        v.xFullPathname = [](sqlite3_vfs* x, const char* n, int size, char* out) {
            return inner(x)->xFullPathname(inner(x), n, size, out);
        };
        v.xDlOpen = [](sqlite3_vfs* x, const char* n) { return inner(x)->xDlOpen(inner(x), n); };
        v.xDlError = [](sqlite3_vfs* x, int size, char* out) { inner(x)->xDlError(inner(x), size, out); };
        v.xDlSym = [](sqlite3_vfs* x, void* h, const char* s) { return inner(x)->xDlSym(inner(x), h, s); };
        v.xDlClose = [](sqlite3_vfs* x, void* h) { inner(x)->xDlClose(inner(x), h); };
        v.xRandomness = [](sqlite3_vfs* x, int size, char* out) { return inner(x)->xRandomness(inner(x), size, out); };
        v.xSleep = [](sqlite3_vfs* x, int micros) { return inner(x)->xSleep(inner(x), micros); };
        v.xCurrentTime = [](sqlite3_vfs* x, double* out) { return inner(x)->xCurrentTime(inner(x), out); };
        v.xGetLastError = [](sqlite3_vfs* x, int size, char* out) {
            return inner(x)->xGetLastError(inner(x), size, out);
        };
        v.xCurrentTimeInt64 = [](sqlite3_vfs* x, sqlite3_int64* out) {
            return inner(x)->xCurrentTimeInt64(inner(x), out);
        };
        return v;
    }();
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    (void)registered;
    return vfs.zName;
}

}  // namespace ostrel
