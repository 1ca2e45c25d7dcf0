#include "filesys/filesys.h"

#include <dirent.h>
#include <errno.h>
#include <strings.h>
#include <sys/stat.h>

#include <string>

#include "textfiles/ascii.h"

namespace qxb::fsys {
namespace {

bool entryExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The name of `level` inside `directory` as the directory spells it.
std::string matchLevel(const std::string& directory, const std::string& level)
{
    const std::string prefix = directory.empty() ? std::string() : directory + "/";
    if (level.empty() || level == "." || level == ".." || entryExists(prefix + level)) return level;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return level;
    std::string found = level;
    while (const dirent* entry = ::readdir(dir)) {
        if (sameIgnoringCase(entry->d_name, level)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string hostPath(std::string_view name)
{
    std::string path;
    std::string level;
    bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
    std::string directory = absolute ? "/" : "";
    std::size_t at = absolute ? 1 : 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", at);
        level.assign(name.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        const std::string matched = matchLevel(directory == "/" ? "/" : directory, level);
        if (directory.empty())
            directory = matched;
        else if (directory == "/")
            directory = "/" + matched;
        else
            directory += "/" + matched;
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    path = directory;
    return path;
}

std::vector<DirEntry> listByExtension(std::string_view extension)
{
    std::vector<DirEntry> entries;
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() < extension.size() || !sameIgnoringCase(name.substr(name.size() - extension.size()), extension))
            continue;
        struct stat st {};
        const bool isDirectory = ::stat(entry->d_name, &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({std::string(name), isDirectory});
    }
    ::closedir(dir);
    return entries;
}

int openErrorNumber(int error)
{
    switch (error) {
    case ENOENT: return dosError::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dosError::pathNotFound;
    default: return dosError::accessDenied;
    }
}

int createErrorNumber(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dosError::pathNotFound;
    case ENOSPC:
    case EDQUOT: return dosError::diskWrite;
    default: return dosError::accessDenied;
    }
}

}  // namespace qxb::fsys
