// The file system as the DOS programs expect it, on this host.
// DEPARTS: the host's file names tell upper from lower case, so a name matches
// without regard to case (an exact match wins), and "\" separates directories
// like "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textfiles/codepages.h"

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
// the order the directory yields them. Hidden files (a name that starts
// with a dot, which no save may have) are left out.
std::vector<DirEntry> listByExtension(std::string_view extension);

// Names typed by the player are bytes of the program's code page; the host
// spells its names in UTF-8. These convert between the two.

// True when `byte` may stand in a name the game creates: printable ASCII but
// * ? " < > | :, or a letter of `page` (the Czech ones and the other
// accented Latin and Greek letters). Control characters, the PC's glyphs,
// frames, blocks and other signs may not. "\" and "/" count as characters
// here; they separate directories.
bool nameCharacter(unsigned char byte, CodePage page);

// `name` as UTF-8: ASCII as itself, every byte of the upper half as the
// character it shows in `page`.
std::string hostName(std::string_view name, CodePage page);

// The host name `host` as a program in `page` shows it. Code page 437 shows
// a Czech letter it lacks as its base letter, as the universal edition
// writes it ("čau" is "cau"). What is no name character of `page` there (a
// Cyrillic letter, a byte that is no UTF-8, a frame, a control character,
// a "\") stands as "?", which no typed name may hold, so a file is never
// chosen by a garbled name. False when some character needed that stand-in.
bool shownName(std::string_view host, CodePage page, std::string& shown);

// As hostPath above, for a name typed in `page`: each level is converted to
// UTF-8, the exact host name first; otherwise the first entry whose shown
// name matches the level without regard to case, Czech letters included.
// A level that matches nothing is kept as converted. In a web page the
// folder is read back from the browser's storage first, as for a listing.
std::string hostPath(std::string_view name, CodePage page);

// Why the host refused a file operation: every error number the host may
// give, in the kinds the programs tell apart. The one place errno is read
// for its meaning; the DOS numbers below and the game's messages are built
// on it.
enum class FileFault {
    missing,       // no such file
    noDirectory,   // a level of the path is missing or no directory
    accessDenied,  // no right to it
    readOnlyDisk,  // the file system takes no writes
    diskFull,      // no room, or over a quota or the largest file
    isDirectory,   // a directory where a file was wanted
    nameTooLong,
    badName,       // a name the host will not take
    inputOutput,   // the disk itself failed
    tooManyOpen,   // the program or the system has too many files open
    other,
};
FileFault faultOf(int error);

// The DOS error numbers of the run-time error report.
namespace dosError {
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
inline constexpr int readPastEnd = 100;
inline constexpr int diskWrite = 101;
}  // namespace dosError

// The DOS error number for a file that could not be opened to be read: a
// missing file is "file not found", a path that leads nowhere "path not
// found", too many open files that, anything else "access denied".
int openErrorNumber(int error);

// The same for a file or directory that could not be made or written: a
// missing level of its path is "path not found", a full disk "disk write
// error".
// DEPARTS: the host says "no such file" for a file made in a missing
// directory; that is 3 (path not found) here, as DOS called it, not 2.
int createErrorNumber(int error);

}  // namespace qxb::fsys
