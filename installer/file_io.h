// Whole reads and writes on file descriptors, retried after interruptions
// and short transfers.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace qxb::installer {

// Reads up to `size` bytes; gives the count (short only at the end of the
// file) or -1 on an error.
inline ssize_t readFully(int fd, unsigned char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Writes all `size` bytes; gives false on an error (errno tells which).
inline bool writeFully(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace qxb::installer
