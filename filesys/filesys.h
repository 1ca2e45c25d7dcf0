// The file system as the DOS programs expect it, on a host whose file names
// tell upper from lower case: a name matches without regard to case (an
// exact match wins), and "\" separates directories like "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qxb::fsys {

// The host path to open for the DOS name `name`: "\" becomes "/", and each
// level is matched without regard to case against what the directory holds
// (the exact name first). A level that matches nothing is kept as typed.
std::string hostPath(std::string_view name);

// One entry of a directory listing.
struct DirEntry {
    std::string name;
    bool isDirectory;
};

// The entries of the current directory whose names end in `extension`
// (given with its dot, such as ".sav"), compared without regard to case, in
// the order the directory yields them.
std::vector<DirEntry> listByExtension(std::string_view extension);

// The DOS error numbers of the run-time error report.
namespace dosError {
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int accessDenied = 5;
inline constexpr int readPastEnd = 100;
inline constexpr int diskWrite = 101;
}  // namespace dosError

// The DOS error number for a file that could not be opened to be read: a
// missing file is "file not found", a path that leads nowhere "path not
// found", anything else "access denied".
int openErrorNumber(int error);

// The same for a file or directory that could not be made or written: a
// missing level of its path is "path not found", a full disk "disk write
// error".
int createErrorNumber(int error);

}  // namespace qxb::fsys
