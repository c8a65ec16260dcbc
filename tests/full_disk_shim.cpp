// A full disk where a tmpfs cannot be mounted (no user namespaces): loaded
// with LD_PRELOAD, it fails every write() to a regular file with ENOSPC
// while the file named by $VESK_FULL_MARK exists on the same file system,
// the way a disk with no room left does. Removing the mark frees the disk.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write realWrite = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    const char* mark = std::getenv("VESK_FULL_MARK");
    struct stat file {}, full {};
    if (mark != nullptr && size > 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && stat(mark, &full) == 0 &&
        file.st_dev == full.st_dev && file.st_ino != full.st_ino) {
        errno = ENOSPC;
        return -1;
    }
    return realWrite(fd, data, size);
}
