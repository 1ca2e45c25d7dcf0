// File descriptor 2 kept away from the screen while the sound libraries
// talk: shared by both speakers.
#include <fcntl.h>
#include <unistd.h>

#include "console/speaker/speaker.h"

namespace qxb::console::speaker {

namespace {
int quietDepth = 0;
int savedStderr = -1;
}  // namespace

QuietStderr::QuietStderr()
{
    if (quietDepth++ > 0) return;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    savedStderr = ::fcntl(2, F_DUPFD_CLOEXEC, 10);
    ::dup2(null, 2);
    ::close(null);
}

QuietStderr::~QuietStderr()
{
    if (--quietDepth > 0 || savedStderr < 0) return;
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    savedStderr = -1;
}

}  // namespace qxb::console::speaker
