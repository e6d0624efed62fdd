#pragma once

// The C interface of libspinfolio_file_faults.so, a test-only library that stands in front of the
// C library's file primitives (by LD_PRELOAD, or linked into a test program) and counts the
// operations that change files under chosen folders. At the n-th counted operation it acts
// instead of the operation: raises SIGKILL, or makes it fail with ENOSPC (that one and every
// later write or creation: a full disk), EACCES or EIO.
//
// A test program finds these functions with dlsym(RTLD_DEFAULT, ...), so that it runs, without
// faults, where the library is not loaded; tests/support/file_faults.h wraps them.
//
// The same settings come from the environment at start-up, for the programs a test starts:
//   SPINFOLIO_FAULT_ROOTS   ':'-separated absolute folders whose operations are counted
//   SPINFOLIO_FAULT_AT      the 1-based number of the operation that fails; none: count only
//   SPINFOLIO_FAULT_ACTION  kill, enospc, eacces or eio
//   SPINFOLIO_FAULT_OPS     optional ','-separated operation names; only these are counted
//   SPINFOLIO_FAULT_LOG     a file to which each counted operation appends "<n> <op> <path>\n"
//
// Operation names: open (for writing: open, openat, creat and their 64-bit forms), write (write,
// pwrite, writev), fsync (fsync, fdatasync), close (of a file opened for writing under a root),
// ftruncate, rename (rename, renameat, renameat2), link, symlink, unlink (unlink, unlinkat without
// AT_REMOVEDIR, remove of a file), mkdir, rmdir (rmdir, unlinkat with AT_REMOVEDIR, remove of a
// folder), fopen (for writing), fwrite (fwrite, fputs, fputc), fflush, fclose.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Replaces the settings: roots as in SPINFOLIO_FAULT_ROOTS, at 0 to count only, action as in
/// SPINFOLIO_FAULT_ACTION (null: count only), ops null or empty for every operation. Starts the
/// count afresh and forgets a full disk. Returns 0, or -1 for an unknown action.
int spinfolio_faults_arm(const char* roots, long at, const char* action, const char* ops);

/// Stops counting and acting; the count and the names of the counted operations stay readable.
void spinfolio_faults_disarm(void);

/// The number of operations counted since the last arming.
long spinfolio_faults_counted(void);

/// 1 when the armed operation was reached and acted on.
int spinfolio_faults_fired(void);

/// Copies "<op> <path>" of the n-th counted operation (1-based) into buffer, cut to size - 1
/// bytes and terminated; the full length, or -1 when there is no such operation.
long spinfolio_faults_point(long n, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif
