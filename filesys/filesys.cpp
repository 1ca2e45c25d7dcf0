#include "filesys/filesys.h"

#include <dirent.h>
#include <errno.h>
#include <strings.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "textfiles/ascii.h"
#include "textfiles/transliterate.h"

#ifdef __EMSCRIPTEN__
// In a web page the folder lives in the browser's storage, which other tabs
// of the page share: this reads it back into the folder
// (filesys/browser_storage.js).
extern "C" void qxb_storage_refresh();
#endif

namespace qxb::fsys {
namespace {

// Before the player's files are listed or looked up.
void refreshFolder()
{
#ifdef __EMSCRIPTEN__
    qxb_storage_refresh();
#endif
}

// The letters of the code pages' upper halves: accented Latin (not × or
// ÷), Greek, µ.
bool isLetter(char32_t ch)
{
    return (ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7) || (ch >= 0x370 && ch <= 0x3FF) || ch == 0xB5;
}

// The small letter of a capital the code pages hold; anything else as it is.
char32_t smallLetter(char32_t ch)
{
    if (ch >= 'A' && ch <= 'Z') return ch + 0x20;
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 0x20;
    if (ch == 0x178) return 0xFF;  // Ÿ
    // Latin Extended-A pairs capital and small letters side by side, the
    // capital on an even code but between Ĺ and Ň and from Ź on.
    const bool oddCapitals = (ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E);
    if (ch >= 0x100 && ch <= 0x17F && ch != 0x138 && ch != 0x149 && (ch % 2 == 1) == oddCapitals) return ch + 1;
    if (ch >= 0x391 && ch <= 0x3AB && ch != 0x3A2) return ch + 0x20;  // Greek
    return ch;
}

// Two names in `page`, compared without regard to case.
bool sameLetters(std::string_view a, std::string_view b, CodePage page)
{
    if (a.size() != b.size()) return false;
    const auto& table = unicodeTable(page);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (smallLetter(table[static_cast<unsigned char>(a[i])]) != smallLetter(table[static_cast<unsigned char>(b[i])]))
            return false;
    return true;
}

// The byte that shows `ch` in a name in `page`, or -1 when none does.
int nameByte(CodePage page, char32_t ch)
{
    if (ch < 0x20 || ch == 0x7F || ch == '\\') return -1;
    // The universal edition folds the Czech letters it lacks, as in typing.
    const int byte = typedByte(page, ch);
    if (byte < 0 || !nameCharacter(static_cast<unsigned char>(byte), page)) return -1;
    return byte;
}

bool entryExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// How the levels of a DOS name meet the host's: as bytes, or as names in a
// code page.
struct Naming {
    bool converted = false;
    CodePage page = CodePage::cp852;
};

// The name of `level` inside `directory` as the directory spells it.
std::string matchLevel(const std::string& directory, const std::string& level, Naming naming)
{
    const std::string prefix = directory.empty() ? std::string() : directory + "/";
    const std::string exact = naming.converted ? hostName(level, naming.page) : level;
    if (level.empty() || level == "." || level == ".." || entryExists(prefix + exact)) return exact;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return exact;
    std::string found = exact;
    std::string shown;
    while (const dirent* entry = ::readdir(dir)) {
        const bool same = naming.converted
                              ? shownName(entry->d_name, naming.page, shown) && sameLetters(shown, level, naming.page)
                              : sameIgnoringCase(entry->d_name, level);
        if (same) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string resolvePath(std::string_view name, Naming naming)
{
    std::string level;
    bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
    std::string directory = absolute ? "/" : "";
    std::size_t at = absolute ? 1 : 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", at);
        level.assign(name.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        const std::string matched = matchLevel(directory == "/" ? "/" : directory, level, naming);
        if (directory.empty())
            directory = matched;
        else if (directory == "/")
            directory = "/" + matched;
        else
            directory += "/" + matched;
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return directory;
}

}  // namespace

std::string hostPath(std::string_view name) { return resolvePath(name, {}); }

std::string hostPath(std::string_view name, CodePage page)
{
    refreshFolder();
    return resolvePath(name, {true, page});
}

std::vector<DirEntry> listByExtension(std::string_view extension)
{
    refreshFolder();
    std::vector<DirEntry> entries;
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.' || name.size() < extension.size() ||
            !sameIgnoringCase(name.substr(name.size() - extension.size()), extension))
            continue;
        struct stat st {};
        const bool isDirectory = ::stat(entry->d_name, &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back({std::string(name), isDirectory});
    }
    ::closedir(dir);
    return entries;
}

bool nameCharacter(unsigned char byte, CodePage page)
{
    constexpr std::string_view forbidden = "*?\"<>|:";
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte < 0x80) return forbidden.find(static_cast<char>(byte)) == std::string_view::npos;
    return isLetter(unicodeTable(page)[byte]);
}

std::string hostName(std::string_view name, CodePage page)
{
    std::string host;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            host += c;
        else
            appendUtf8(host, unicodeTable(page)[byte]);
    }
    return host;
}

bool shownName(std::string_view host, CodePage page, std::string& shown)
{
    shown.clear();
    bool faithful = true;
    for (std::size_t at = 0; at < host.size();) {
        const std::optional<char32_t> ch = nextUtf8(host, at);
        const int byte = ch ? nameByte(page, *ch) : -1;
        if (byte < 0) faithful = false;
        shown += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return faithful;
}

FileFault faultOf(int error)
{
    switch (error) {
    case ENOENT: return FileFault::missing;
    case ENOTDIR: return FileFault::noDirectory;
    case EACCES:
    case EPERM: return FileFault::accessDenied;
    case EROFS: return FileFault::readOnlyDisk;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFault::diskFull;
    case EISDIR: return FileFault::isDirectory;
    case ENAMETOOLONG: return FileFault::nameTooLong;
    case EINVAL:
    case ELOOP:
    case EILSEQ: return FileFault::badName;
    case EIO: return FileFault::inputOutput;
    case EMFILE:
    case ENFILE: return FileFault::tooManyOpen;
    default: return FileFault::other;
    }
}

int openErrorNumber(int error)
{
    switch (faultOf(error)) {
    case FileFault::missing: return dosError::fileNotFound;
    case FileFault::noDirectory:
    case FileFault::nameTooLong: return dosError::pathNotFound;
    case FileFault::tooManyOpen: return dosError::tooManyOpenFiles;
    case FileFault::badName: return error == ELOOP ? dosError::pathNotFound : dosError::accessDenied;
    default: return dosError::accessDenied;
    }
}

int createErrorNumber(int error)
{
    switch (faultOf(error)) {
    case FileFault::missing:
    case FileFault::noDirectory:
    case FileFault::nameTooLong: return dosError::pathNotFound;
    case FileFault::diskFull: return error == EFBIG ? dosError::accessDenied : dosError::diskWrite;
    case FileFault::tooManyOpen: return dosError::tooManyOpenFiles;
    case FileFault::badName: return error == ELOOP ? dosError::pathNotFound : dosError::accessDenied;
    default: return dosError::accessDenied;
    }
}

}  // namespace qxb::fsys
