#include "store/log_batching.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace ostrel {
namespace {

// About 30 pages with their frame headers per write: the default layer writes at most
// 128 KB less one byte in a call (and reports a full disk past that).
constexpr int kBatchBytes = 128 * 1024 - 1;

// A frame of the log starts with a header of its own size; its bytes 4 to 7 hold the store's
// size in pages after the commit when the frame ends one, and zero otherwise.
constexpr int kFrameHeaderBytes = 24;

bool commitHeader(const void* data, int amount) {
    if (amount != kFrameHeaderBytes) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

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
    sqlite3_int64 commitPageAt = -1;  // where the page of a commit header just written goes
};
static_assert(sizeof(File) % 8 == 0, "the default layer's file follows ours");

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods* realMethods(File* file) { return file->real->pMethods; }

// Writes the gathered appends; they are let go whether or not the disk took them, since a
// failure fails the write they belong to.
int writeBatch(File* log) {
    if (log->batchLength == 0) return SQLITE_OK;
    const int length = log->batchLength;
    log->batchLength = 0;
    return realMethods(log)->xWrite(log->real, log->batch, length, log->batchStart);
}

// What is gathered when a write ends belongs to no commit (each is written by its last page).
void dropBatch(File* log) {
    log->batchLength = 0;
    log->commitPageAt = -1;
}

// A log's own calls that look at what is on disk see the appends first.
int writeOwnBatch(sqlite3_file* f) {
    File* file = self(f);
    return file->kind == Kind::log ? writeBatch(file) : SQLITE_OK;
}

int closeFile(sqlite3_file* f) {
    File* file = self(f);
    if (file->kind == Kind::log) {
        sqlite3_free(file->batch);
        if (file->store) file->store->log = nullptr;
    } else if (file->kind == Kind::store && file->log) {
        dropBatch(file->log);
        file->log->store = nullptr;
    }
    return realMethods(file)->xClose(file->real);
}

int readFile(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    if (int rc = writeOwnBatch(f); rc != SQLITE_OK) return rc;
    return realMethods(self(f))->xRead(self(f)->real, data, amount, offset);
}

bool gathers(const File* log, int amount, sqlite3_int64 offset) {
    return log->batchLength > 0 && offset == log->batchStart + log->batchLength &&
           log->batchLength + amount <= kBatchBytes;
}

// SQLite writes a frame in two calls, its header and then its page, and publishes a commit
// (a barrier of the shared index, which cannot report a failure) right after its last frame:
// so the call that writes a commit's last page writes every frame gathered before it, and a
// failure reaches SQLite while it can still roll the commit back. A commit header that does not
// follow gathered appends (the commit's only frame, or its checksum made again) is written at
// once for the same reason.
int writeFile(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    File* file = self(f);
    if (file->kind != Kind::log) return realMethods(file)->xWrite(file->real, data, amount, offset);
    const bool header = commitHeader(data, amount);
    const bool endsCommit = offset == file->commitPageAt;
    file->commitPageAt = header ? offset + amount : -1;
    if (gathers(file, amount, offset)) {
        std::memcpy(file->batch + file->batchLength, data, static_cast<std::size_t>(amount));
        file->batchLength += amount;
        return endsCommit ? writeBatch(file) : SQLITE_OK;
    }
    // Anything but the next append (a frame rewritten, the log started over) goes after what
    // came before it, in order.
    if (int rc = writeBatch(file); rc != SQLITE_OK) return rc;
    if (!file->batch && amount < kBatchBytes) file->batch = static_cast<char*>(sqlite3_malloc(kBatchBytes));
    if (!file->batch || amount >= kBatchBytes || endsCommit || header)
        return realMethods(file)->xWrite(file->real, data, amount, offset);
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

// The writer's lock on the log is the first of the shared index's locks. A writer lets go of
// it when its write ends: every commit is on disk by then, and what is still gathered belongs
// to a write rolled back, which another writer may now write over.
constexpr int kWriterLock = 0;

int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    File* file = self(f);
    if (offset == kWriterLock && (flags & SQLITE_SHM_UNLOCK) && (flags & SQLITE_SHM_EXCLUSIVE) &&
        file->kind == Kind::store && file->log)
        dropBatch(file->log);
    return realMethods(file)->xShmLock(file->real, offset, n, flags);
}

void shmBarrier(sqlite3_file* f) { realMethods(self(f))->xShmBarrier(self(f)->real); }

int shmUnmap(sqlite3_file* f, int deleteFlag) {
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
