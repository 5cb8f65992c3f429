#include "model/runs/RunLock.h"

#include "data/TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace varnelux {

std::filesystem::path RunLockFile(const std::filesystem::path& inputFile)
{
    return std::filesystem::path(inputFile).replace_extension(".lock");
}

// The lock file is removed by the run that holds it, while it holds it. A
// second run may have opened the file just before; once it gets the lock it
// sees that the name now leads elsewhere (or nowhere) and tries again with
// the file that is there now, so two runs never hold locks on two different
// files of one name.
bool TRunLock::Acquire(const std::filesystem::path& inputFile)
{
    Release();
    const std::filesystem::path path = RunLockFile(inputFile);
    for (;;) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw TFileError("The lock file " + path.string() + " cannot be created: " + std::strerror(errno));
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            if (error == EWOULDBLOCK)
                return false;
            throw TFileError("The lock file " + path.string() + " cannot be locked: " + std::strerror(error));
        }
        struct stat opened {}, named {};
        if (fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
            && opened.st_ino == named.st_ino) {
            fd_ = fd;
            file_ = TTemporaryFile(path);
            return true;
        }
        close(fd);
    }
}

void TRunLock::Release()
{
    if (fd_ < 0)
        return;
    unlink(file_.Path().c_str());
    file_.Release();
    close(fd_);
    fd_ = -1;
}

} // namespace varnelux
