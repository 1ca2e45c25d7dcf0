// Where the installer's DOS paths land on this host, and the directories and
// copies it makes there.
// DEPARTS: no command interpreter is started: the copies are made here, in the
// order of the original's copy commands, so a typed directory can never
// become part of a command.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "filesys/filesys.h"
#include "installer/file_io.h"
#include "installer/installer.h"

namespace qxb::installer {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string homeDirectory()
{
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) : std::string(".");
}

// The base directory of a DOS path and where its levels begin.
// DEPARTS: a drive prefix ("C:") stands for the home directory, so the default
// C:\ORNAVEX\QXB lands in ~/ORNAVEX/QXB; a leading separator starts at the
// host's root; anything else lies below the current directory.
struct Root {
    std::string base;  // "" for the current directory
    std::size_t levelsFrom;
};

Root rootOf(std::string_view dosPath)
{
    if (dosPath.size() >= 2 && dosPath[1] == ':' && std::isalpha(static_cast<unsigned char>(dosPath[0])))
        return {homeDirectory(), 2};
    if (!dosPath.empty() && isSeparator(dosPath[0])) return {"/", 0};
    return {"", 0};
}

std::vector<std::string> levelsOf(std::string_view dosPath, std::size_t from)
{
    std::vector<std::string> levels;
    std::string level;
    for (std::size_t i = from; i < dosPath.size(); ++i) {
        if (isSeparator(dosPath[i])) {
            if (!level.empty()) levels.push_back(level);
            level.clear();
        } else {
            level += dosPath[i];
        }
    }
    if (!level.empty()) levels.push_back(level);
    return levels;
}

std::string join(const std::string& base, const std::string& level)
{
    if (base.empty()) return level;
    if (base.back() == '/') return base + level;
    return base + "/" + level;
}

const char* reasonText(int error)
{
    switch (fsys::faultOf(error)) {
    case fsys::FileFault::missing: return "soubor nenalezen";
    case fsys::FileFault::accessDenied: return "pristup odepren";
    case fsys::FileFault::diskFull: return "disk je plny";
    case fsys::FileFault::readOnlyDisk: return "disk je chraneny proti zapisu";
    case fsys::FileFault::isDirectory: return "cil je adresar";
    case fsys::FileFault::noDirectory: return "cesta nevede do adresare";
    default: return std::strerror(error);
    }
}

}  // namespace

std::string hostTargetPath(std::string_view dosPath)
{
    const Root root = rootOf(dosPath);
    std::string path = root.base;
    for (const std::string& level : levelsOf(dosPath, root.levelsFrom)) path = join(path, level);
    return path.empty() ? std::string(".") : path;
}

// DEPARTS: every missing level after the base is made, a one-letter relative
// directory included, where the original made a level only when the
// backslash after it stood at the fourth character or later.
void makeTargetDirectories(std::string_view targetDir)
{
    const Root root = rootOf(targetDir);
    std::string path = root.base;
    for (const std::string& level : levelsOf(targetDir, root.levelsFrom)) {
        path = join(path, level);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        if (::mkdir(path.c_str(), 0755) != 0) console::runtimeError(fsys::createErrorNumber(errno), path);
    }
}

bool copyFile(std::string_view source, const std::string& target, std::string& reason)
{
    const std::string from = fsys::hostPath(source);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        reason = reasonText(errno);
        return false;
    }
    struct stat st {};
    ::fstat(in, &st);
    const mode_t mode = (st.st_mode & 0777) | 0600;
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        reason = reasonText(errno);
        ::close(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            error = errno;
            break;
        }
        if (!writeFully(out, reinterpret_cast<const unsigned char*>(buffer), static_cast<std::size_t>(n))) {
            ok = false;
            error = errno;
            break;
        }
    }
    // An existing file keeps its old mode through O_TRUNC: give it the
    // source's, so the program stays runnable.
    if (ok && ::fchmod(out, mode) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ::close(in);
    if (!ok) reason = reasonText(error);
    return ok;
}

}  // namespace qxb::installer
