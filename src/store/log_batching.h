// A file layer under SQLite that gathers a commit's appends to the write-ahead log into a few
// large writes. SQLite writes each page of a commit to the log in two calls (frame header,
// then page); on a virtual machine each call costs several microseconds, which made those
// calls a large share of a game's write. A commit's appends are all written by the call that
// writes its last page, so a disk that refuses them fails the commit, which SQLite rolls back.
#pragma once

namespace ostrel {

// Registers the layer over SQLite's default one (once; later calls only return the name) and
// returns its name, to pass to sqlite3_open_v2.
const char* registerBatchedLogVfs();

}  // namespace ostrel
