// Faults of the file a save writes, loaded with LD_PRELOAD. They hit only a
// file whose path contains $VESK_FAULT_NAME, as $VESK_FAULT says:
//   value  write() reports every byte written, but the byte after the first
//          '=' reaches the file with its lowest bit flipped (a value changed)
//   key    the same for the byte before it (a key changed)
//   fsync  fsync() and fdatasync() fail with EIO (the data never made durable)
// or kill the process with SIGKILL, as a crash or a power cut would:
//   kill-write   halfway through the first write() to such a file
//   kill-fsync   at its fsync() or fdatasync(), the data written
//   kill-rename  as it is about to be renamed over the old file
#include <dlfcn.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Faulted(int fd, const char* fault) {
    const char* want = std::getenv("VESK_FAULT");
    const char* name = std::getenv("VESK_FAULT_NAME");
    if (want == nullptr || name == nullptr || std::strcmp(want, fault) != 0) return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strstr(path, name) != nullptr;
}

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool NameFaulted(const char* path, const char* fault) {
    const char* want = std::getenv("VESK_FAULT");
    const char* name = std::getenv("VESK_FAULT_NAME");
    return want != nullptr && name != nullptr && path != nullptr && std::strcmp(want, fault) == 0 &&
           std::strstr(path, name) != nullptr;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write realWrite = Real<Write>("write");
    if (Faulted(fd, "kill-write")) {
        realWrite(fd, data, size / 2);
        ::raise(SIGKILL);
    }
    const bool value = Faulted(fd, "value");
    if (!value && !Faulted(fd, "key")) return realWrite(fd, data, size);
    std::vector<char> bytes(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    for (size_t i = 1; i + 1 < size; ++i) {
        if (bytes[i] == '=') {
            bytes[value ? i + 1 : i - 1] ^= 1;
            break;
        }
    }
    return realWrite(fd, bytes.data(), size);
}

extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static const Sync realFsync = Real<Sync>("fsync");
    if (Faulted(fd, "kill-fsync")) ::raise(SIGKILL);
    if (Faulted(fd, "fsync")) {
        errno = EIO;
        return -1;
    }
    return realFsync(fd);
}

extern "C" int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const Sync realFdatasync = Real<Sync>("fdatasync");
    if (Faulted(fd, "kill-fsync")) ::raise(SIGKILL);
    if (Faulted(fd, "fsync")) {
        errno = EIO;
        return -1;
    }
    return realFdatasync(fd);
}

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const Rename realRename = Real<Rename>("rename");
    if (NameFaulted(from, "kill-rename")) ::raise(SIGKILL);
    return realRename(from, to);
}
