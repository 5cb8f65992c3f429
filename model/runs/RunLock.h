// The lock that keeps two runs of one data set apart. Both would write the
// same result files beside the input, so a second run of the same input while
// one is in progress is refused at once. The lock is an advisory file lock on
// a small file beside the input (the results' name with ".lock"): the kernel
// releases it when the process ends in any way, so a crashed run never blocks
// the next one. Runs of other inputs and other threads' runs of other inputs
// are not affected; two threads of one process running the same input
// exclude each other as two processes do.
#pragma once

#include "data/TemporaryFiles.h"

#include <filesystem>

namespace varnelux {

class TRunLock {
public:
    TRunLock() = default;
    ~TRunLock() { Release(); }
    TRunLock(const TRunLock&) = delete;
    TRunLock& operator=(const TRunLock&) = delete;

    // Takes the lock of the results named after `inputFile`. False when
    // another run holds it; throws TFileError when the lock file cannot be
    // made (a folder without write access).
    bool Acquire(const std::filesystem::path& inputFile);
    // Removes the lock file and lets go of the lock.
    void Release();

private:
    int fd_ = -1;
    TTemporaryFile file_;
};

// The lock file of the results named after `inputFile`.
std::filesystem::path RunLockFile(const std::filesystem::path& inputFile);

} // namespace varnelux
