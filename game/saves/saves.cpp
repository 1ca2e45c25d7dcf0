// The save and load dialogs (F5 and F7) and the save files behind them.
//
// Where the DOS game ended with a run-time error, these dialogs say what went
// wrong and the game goes on; each place that departs from it is marked.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "console/console.h"
#include "filesys/filesys.h"
#include "game/core/effects.h"
#include "game/saves/save_record.h"
#include "game/saves/saves.h"
#include "textfiles/ascii.h"
#include "textfiles/cptext.h"
#include "textfiles/decimal.h"

namespace qxb {
namespace {

constexpr int frameColour = console::colour::lightCyan;
constexpr int titleColour = console::colour::magenta;
constexpr int promptColour = console::colour::red;
constexpr int questionColour = console::colour::lightRed;
constexpr int headingColour = console::colour::lightCyan;
constexpr int listColour = console::colour::cyan;
constexpr int troubleColour = console::colour::lightRed;
constexpr int closingColour = console::colour::white;

constexpr int titleColumn = 34;
constexpr int titleRow = 4;
constexpr int promptColumn = 10;
constexpr int messageColumn = 25;

// Save dialog: the name on row 8, the overwrite question on row 10, the
// outcome on row 15.
constexpr int saveNameRow = 8;
constexpr int saveQuestionRow = 10;
constexpr int saveMessageRow = 15;

// Load dialog: the listing from row 7, the name on row 15, the outcome on 18.
constexpr int loadHeadingRow = 6;
constexpr int loadNameRow = 15;
constexpr int loadMessageRow = 18;

// The listing: five columns of six slots, one slot per directory entry.
constexpr int listFirstColumn = 12;
constexpr int listColumnStep = 15;
constexpr int listFirstRow = 7;
constexpr int listRowsPerColumn = 6;
constexpr std::size_t listSlots = 30;
// DEPARTS: host names can be long, so a name takes its slot only up to the
// blank before the next column and the last column ends inside the frame; a
// longer name is cut and ends in the mark.
constexpr int listLastColumn = 75;
constexpr char cutMark = cpChar<"»">();
static_assert(cp437ToUnicode[static_cast<unsigned char>(cutMark)] == 0xBB, "the same mark in both code pages");
// Below the listing: how many files did not fit.
constexpr int listOverflowRow = 13;

// DEPARTS: a name is typed in the edition's code page and the host spells its
// files in UTF-8: names are converted both ways, Czech letters included, and
// a host name the code page cannot show is listed with "?" standing in for
// what it cannot show.
constexpr CodePage namePage = editionPage;

constexpr std::size_t nameLength = 126;
constexpr std::string_view saveExtension = "sav";

constexpr std::string_view successText = tr<"Proces byl úspěšně ukončen", "Process completed successfully">;
constexpr std::string_view cancelText = tr<"      Proces byl zrušen", "      Process cancelled">;
// DEPARTS: a name typed at the load dialog that names no file says so; the
// original called it cancelled, which told the player nothing of the typo
// (and at the death screen quietly started a new game).
constexpr std::string_view notFoundText = tr<"Takový soubor tu není, ty mamlase!", "There is no such file, you nitwit!">;

// Room for a host path and the temporary file beside it.
constexpr std::size_t pathCapacity = 1024;
constexpr std::string_view temporaryPrefix = ".qxb-save-";
constexpr char temporaryName[] = "/.qxb-save-XXXXXX";
constexpr std::size_t temporaryRandomLength = 6;  // mkstemp's XXXXXX

// Why a save could not be written or a file could not be loaded.
enum class Trouble {
    none,
    missing,  // no such file to load: the dialog only cancels
    noDirectory,
    accessDenied,
    readOnlyDisk,
    readOnlyFile,
    diskFull,
    isDirectory,
    badName,
    badCharacter,  // a frame, a glyph or a control character in the name
    standIn,       // a "?", which stands in the listing for what cannot be shown
    nameTooLong,
    inputOutput,
    tooManyOpen,
    notAFile,       // a pipe or a device under the name
    outsideFolder,  // a folder or ".." in the name
    hiddenName,     // nothing before the first dot: the name would be ".sav"
    tooShort,
    recordFloor,
    recordPlace,
    recordCarried,
    recordWorld,
    other,
};

struct Outcome {
    Trouble trouble = Trouble::none;
    int error = 0;  // the system's error number, for Trouble::other
    bool replaced = false;  // renamed over the name already, the rename unconfirmed
};

Outcome fromError(int error)
{
    switch (fsys::faultOf(error)) {
    case fsys::FileFault::missing:
    case fsys::FileFault::noDirectory: return {Trouble::noDirectory, error};
    case fsys::FileFault::accessDenied: return {Trouble::accessDenied, error};
    case fsys::FileFault::readOnlyDisk: return {Trouble::readOnlyDisk, error};
    case fsys::FileFault::diskFull: return {Trouble::diskFull, error};
    case fsys::FileFault::isDirectory: return {Trouble::isDirectory, error};
    case fsys::FileFault::nameTooLong: return {Trouble::nameTooLong, error};
    case fsys::FileFault::badName: return {Trouble::badName, error};
    case fsys::FileFault::inputOutput: return {Trouble::inputOutput, error};
    case fsys::FileFault::tooManyOpen: return {Trouble::tooManyOpen, error};
    case fsys::FileFault::other: break;
    }
    return {Trouble::other, error};
}

// The reason, in words the player deserves.
ShortString reasonText(const Outcome& outcome)
{
    switch (outcome.trouble) {
    case Trouble::noDirectory:
        return tr<"Takový adresář neexistuje, ty trubko.", "No such folder exists, you muppet.">;
    case Trouble::accessDenied:
        return tr<"Přístup odepřen: sem ti sahat nedovolí, ty pako.",
                  "Access denied: hands off, this isn't yours, you plonker.">;
    case Trouble::readOnlyDisk:
        return tr<"Disk je jen pro čtení, na ten nic nenačmáráš.",
                  "The disk is read-only, you can't scribble anything on it.">;
    case Trouble::readOnlyFile:
        return tr<"Ten soubor je jen pro čtení, přepsat ho nesmíš.",
                  "That file is read-only, you may not overwrite it.">;
    case Trouble::diskFull:
        return tr<"Disk je plný až po okraj, tvoje hra se tam nevejde.",
                  "The disk is full to the brim, your game won't fit on it.">;
    case Trouble::isDirectory:
        return tr<"Tohle jméno patří adresáři, ne souboru, ty popleto.",
                  "That name belongs to a folder, not a file, you muddlehead.">;
    case Trouble::badName:
        return tr<"Tohle není pořádné jméno souboru, ty analfabete.", "That's not a proper file name, you illiterate.">;
    case Trouble::badCharacter:
        return tr<"Rámečky a jiné klikyháky do jména souboru nepatří, ty malíři.",
                  "Frames and other squiggles don't belong in a file name, Picasso.">;
    case Trouble::standIn:
        return tr<"Otazník do jména nepatří, ve výpisu jen zastupuje cizí písmeno.",
                  "No \"?\" in the name: in the list it only stands for a foreign letter.">;
    case Trouble::nameTooLong:
        return tr<"Tohle jméno je dlouhé jak týden před výplatou, zkrať ho.",
                  "That name is as long as the week before payday, cut it short.">;
    case Trouble::inputOutput:
        return tr<"Disk chrčí a nechce spolupracovat (chyba vstupu a výstupu).",
                  "The disk wheezes and won't cooperate (input/output error).">;
    case Trouble::tooManyOpen:
        return tr<"Počítač má otevřených souborů nad hlavu, další už nevezme.",
                  "The computer is up to its ears in open files; it won't take more.">;
    case Trouble::notAFile:
        return tr<"Pod tímhle jménem je roura nebo zařízení, žádný soubor.",
                  "That name is a pipe or a device, not a file at all.">;
    case Trouble::outsideFolder:
        return tr<"Lomítka a dvě tečky nech doma: hry bydlí jen tady, ty tuláku.",
                  "Leave slashes and \"..\" at home: games live right here, you tramp.">;
    case Trouble::hiddenName:
        return tr<"Před tečku patří jméno, samotná přípona nestačí, ty mudrlante.",
                  "Something goes before the dot: an extension is no name, smart alec.">;
    case Trouble::tooShort:
        return tr<"Soubor je moc krátký, žádná uložená hra to není.", "The file is too short, that's no saved game.">;
    case Trouble::recordFloor:
        return tr<"Soubor tě posílá do patra, které tahle škola nemá.",
                  "The file sends you to a floor this school hasn't got.">;
    case Trouble::recordPlace:
        return tr<"Soubor tě posílá na místo, které v téhle škole není.",
                  "The file sends you to a place that isn't in this school.">;
    case Trouble::recordCarried:
        return tr<"Inventář v souboru je nesmysl, někdo se v něm hrabal.",
                  "The inventory in the file is nonsense, somebody messed with it.">;
    case Trouble::recordWorld:
        return tr<"Stav hry v souboru je nesmysl, tohle je padělek.",
                  "The game state in the file is nonsense, this is a forgery.">;
    case Trouble::none:
    case Trouble::missing:
    case Trouble::other:
        break;
    }
    ShortString text = tr<"Počítač to odmítl a sám neví proč (chyba ",
                          "The computer refused and doesn't know why either (error ">;
    text.append(Decimal(outcome.error).view());
    text.append(").");
    return text;
}

// The outcome of a failed dialog: what failed, why, and that nothing is lost.
void reportTrouble(int row, std::string_view headline, const Outcome& outcome, std::string_view tail)
{
    console::setTextColour(troubleColour);
    console::gotoXY(messageColumn, row);
    console::write(headline);
    console::setTextColour(promptColour);
    console::gotoXY(promptColumn, row + 2);
    console::write(reasonText(outcome));
    console::gotoXY(promptColumn, row + 3);
    console::write(tail);
}

// DEPARTS: the dialog is a page, so the cursor shows only while the name is
// typed.
void openDialog(std::string_view title)
{
    console::hideCursor();
    console::clearScreen();
    console::setTextColour(frameColour);
    expandPageFrame(pageFrameToEdges);  // both dialogs: the frame of the full screen
    console::setTextColour(titleColour);
    console::gotoXY(titleColumn, titleRow);
    writeHeading(title);
}

// DEPARTS: the saves are the game folder's. The original took DOS paths
// (a drive, folders, ".."), and cut the name at its first dot, so "..\\x"
// made a hidden ".sav" and "/" wrote into the root; a name with a folder
// separator or ".." is refused, and so is one that starts with a dot
// (".x" would be saved as ".sav": a hidden file, which the listing leaves
// out and the page's storage does not keep).
Outcome checkTyped(std::string_view typed)
{
    if (typed.find_first_of("/\\") != std::string_view::npos || typed.find("..") != std::string_view::npos)
        return {Trouble::outsideFolder, EINVAL};
    if (!typed.empty() && typed.front() == '.') return {Trouble::hiddenName, EINVAL};
    return {};
}

// Asks for a file name on `row`; gives it completed, or empty when none,
// and in `refusal` why the name typed cannot be a save's.
ShortString askName(int row, Outcome& refusal)
{
    console::setTextColour(promptColour);
    console::gotoXY(promptColumn, row);
    console::write(tr<"Název souboru: ", "File name: ">);
    console::showCursor();
    const ShortString typed = console::readLine(nameLength);
    console::hideCursor();
    refusal = checkTyped(typed);
    return typed.empty() ? typed : completeSaveName(typed);
}

// Whether a save may be written under `name`: letters of the code page, no
// control characters or glyphs, none of * ? " < > | :, and no level longer
// than the host takes. The dialog takes 126 characters of the code page;
// the host counts the bytes of each level in UTF-8, where a Czech letter
// takes two, so that is the limit that is checked.
// DEPARTS: a name the host would refuse or misread is refused with a message
// before anything is written, where the original ended the program when the
// file could not be created.
Outcome checkName(std::string_view name)
{
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '?') return {Trouble::standIn, EINVAL};
        if (fsys::nameCharacter(b, namePage)) continue;
        return {b < 0x80 && b >= 0x20 && b != 0x7F ? Trouble::badName : Trouble::badCharacter, EINVAL};
    }
    for (std::size_t at = 0; at <= name.size();) {
        std::size_t end = name.find_first_of("/\\", at);
        if (end == std::string_view::npos) end = name.size();
        if (fsys::hostName(name.substr(at, end - at), namePage).size() > NAME_MAX)
            return {Trouble::nameTooLong, ENAMETOOLONG};
        at = end + 1;
    }
    return {};
}

// A NUL-ended copy of a host path, or false when it does not fit.
bool copyPath(const std::string& path, char (&out)[pathCapacity])
{
    if (path.empty() || path.size() >= pathCapacity) return false;
    path.copy(out, path.size());
    out[path.size()] = '\0';
    return true;
}

// The directory that holds `path`, NUL-ended ("." for a bare name).
void directoryOf(const char* path, char (&out)[pathCapacity])
{
    const std::string_view p = path;
    const std::size_t slash = p.rfind('/');
    if (slash == std::string_view::npos) {
        out[0] = '.';
        out[1] = '\0';
    } else if (slash == 0) {
        out[0] = '/';
        out[1] = '\0';
    } else {
        p.copy(out, slash);
        out[slash] = '\0';
    }
}

// What stands under the name a save is to be written to.
enum class Target { absent, writableFile, readOnlyFile, directory, special, unknown };

struct TargetInfo {
    Target kind = Target::absent;
    mode_t mode = 0;
    int error = 0;
};

TargetInfo examineTarget(const char* path)
{
    struct stat st {};
    if (::stat(path, &st) != 0) {
        if (errno == ENOENT) return {Target::absent, 0, 0};
        return {Target::unknown, 0, errno};
    }
    if (S_ISDIR(st.st_mode)) return {Target::directory, st.st_mode, 0};
    if (!S_ISREG(st.st_mode)) return {Target::special, st.st_mode, 0};
    // Root may write anything, so the write bits say what DOS called read-only.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return {Target::readOnlyFile, st.st_mode, 0};
    if (::access(path, W_OK) != 0) {
        // Only a refusal says the file is read-only; a read-only disk, a
        // failing one and the rest are told as what they are.
        if (errno == EACCES || errno == EPERM) return {Target::readOnlyFile, st.st_mode, 0};
        return {Target::unknown, st.st_mode, errno};
    }
    return {Target::writableFile, st.st_mode, 0};
}

// The mode a newly created file would get.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename in the directory open as `fd` durable. A file system
// that cannot sync a directory at all (EINVAL, as some refuse) is no
// failure; one whose sync fails is: the new save may not have reached the
// disk, or the browser's storage.
int syncDirectory(int fd)
{
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// The start of a small file of the system (/proc), up to `buffer`'s size
// less one, ended by a NUL; empty when it cannot be read. Read with the
// system's calls: a stream would bring the C++ library's locales into the
// page's WebAssembly and double it.
template <std::size_t N>
std::string_view readSystemFile(const char* path, char (&buffer)[N])
{
    std::size_t size = 0;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        while (size < N - 1) {
            const ssize_t got = ::read(fd, buffer + size, N - 1 - size);
            if (got <= 0) break;
            size += static_cast<std::size_t>(got);
        }
        ::close(fd);
    }
    buffer[size] = '\0';
    return {buffer, size};
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The seconds at the start of `text` ("12345.67"), or -1 when it starts
// with no digit.
double secondsOf(std::string_view text)
{
    double seconds = 0;
    std::size_t at = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) seconds = seconds * 10 + (text[at] - '0');
    if (at == 0) return -1;
    if (at < text.size() && text[at] == '.')
        for (double unit = 0.1; ++at < text.size() && isDigit(text[at]); unit /= 10) seconds += (text[at] - '0') * unit;
    return seconds;
}

// When this process began, in seconds of the clock of file times; now,
// where the system does not tell. Its age is the system's uptime less the
// start in clock ticks after boot (both to a hundredth of a second), so a
// file written a second before the start is older than the process even
// though the boot time itself is only given in whole seconds.
double processStart()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    char statText[1024];
    const std::string_view stat = readSystemFile("/proc/self/stat", statText);
    const std::string_view line = stat.substr(0, stat.find('\n'));
    const std::size_t name = line.rfind(')');  // the program's name may hold blanks
    char uptimeText[64];
    const double uptime = secondsOf(readSystemFile("/proc/uptime", uptimeText));
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (name == std::string_view::npos || uptime < 0 || ticks <= 0) return nowSeconds;
    // After the name: state, then fields 4 to 21; the 22nd is the start.
    std::size_t at = name + 2;
    for (int field = 3; field < 22 && at != std::string_view::npos; ++field) at = line.find(' ', at) + 1;
    if (at == 0 || at >= line.size()) return nowSeconds;
    const double startAfterBoot =
        static_cast<double>(std::strtoull(statText + at, nullptr, 10)) / static_cast<double>(ticks);
    const double age = uptime - startAfterBoot;
    return age < 0 ? nowSeconds : nowSeconds - age;
}

bool isTemporaryName(std::string_view name)
{
    if (name.size() != temporaryPrefix.size() + temporaryRandomLength || name.substr(0, temporaryPrefix.size()) != temporaryPrefix)
        return false;
    for (char c : name.substr(temporaryPrefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// DEPARTS: the record is written to a temporary file beside `path`, synced
// and renamed over `path` only when complete; on any failure the temporary
// file goes and `path` is untouched, so a full disk or a failed write never
// destroys an earlier save of that name.
Outcome writeRecordFile(const char* path, mode_t mode, const saves::RecordBytes& record)
{
    char directory[pathCapacity];
    directoryOf(path, directory);
    char temporary[pathCapacity];
    const std::string_view folder = directory;
    const std::string_view name = temporaryName;
    if (folder.size() + name.size() >= sizeof temporary) return {Trouble::badName, ENAMETOOLONG};
    folder.copy(temporary, folder.size());
    name.copy(temporary + folder.size(), name.size());
    temporary[folder.size() + name.size()] = '\0';

    removeStaleTemporaries();
    const int fd = ::mkstemp(temporary);
    if (fd < 0) return fromError(errno);
    const auto fail = [&](int error, bool open) {
        if (open) ::close(fd);
        ::unlink(temporary);
        return fromError(error);
    };
    if (::fchmod(fd, mode) != 0) return fail(errno, true);
    std::size_t written = 0;
    while (written < record.size()) {
        const ssize_t n = ::write(fd, record.data() + written, record.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno, true);
        if (n == 0) return fail(ENOSPC, true);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno, true);
    if (::close(fd) != 0) return fail(errno, false);
    // The directory is opened before the rename: a failure to open it is
    // still a failed save that lost nothing.
    const int directoryFd = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) return fail(errno, false);
    if (::rename(temporary, path) != 0) {
        const int error = errno;
        ::close(directoryFd);
        return fail(error, false);
    }
    if (const int error = syncDirectory(directoryFd); error != 0) {
        Outcome unconfirmed = fromError(error);
        unconfirmed.replaced = true;
        return unconfirmed;
    }
    return {};
}

// Checks the name and what stands under it, then writes the record.
// DEPARTS: a read-only file, a directory, a pipe or a device under the name is
// refused with its reason, never written to and never the end of the program.
Outcome writeSave(const ShortString& name, const TargetInfo& target, const char* path,
                  const saves::RecordBytes& record)
{
    if (const Outcome check = checkName(name); check.trouble != Trouble::none) return check;
    switch (target.kind) {
    case Target::absent:
        return writeRecordFile(path, newFileMode(), record);
    case Target::writableFile:
        return writeRecordFile(path, target.mode & 07777, record);
    case Target::readOnlyFile:
        return {Trouble::readOnlyFile, EACCES};
    case Target::directory:
        return {Trouble::isDirectory, EISDIR};
    case Target::special:
        return {Trouble::notAFile, EINVAL};
    case Target::unknown:
        break;
    }
    return fromError(target.error);
}

// Reads the first record of the file at `path`.
Outcome readRecordFile(const char* path, saves::RecordBytes& record)
{
    // DEPARTS: opened for reading only, so a read-only save loads (the DOS
    // game took it for missing), and without blocking, so a pipe under the
    // name cannot hang the dialog.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {Trouble::missing, errno};
        return fromError(errno);
    }
    struct stat st {};
    Outcome outcome;
    if (::fstat(fd, &st) != 0)
        outcome = fromError(errno);
    else if (S_ISDIR(st.st_mode))
        outcome = {Trouble::isDirectory, EISDIR};
    else if (!S_ISREG(st.st_mode))
        outcome = {Trouble::notAFile, 0};
    std::size_t got = 0;
    while (outcome.trouble == Trouble::none && got < record.size()) {
        const ssize_t n = ::read(fd, record.data() + got, record.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            outcome = fromError(errno);
        else if (n == 0)
            outcome = {Trouble::tooShort, 0};
        else
            got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return outcome;
}

Trouble troubleOf(saves::RecordFault fault)
{
    switch (fault) {
    case saves::RecordFault::none:
        return Trouble::none;
    case saves::RecordFault::floor:
        return Trouble::recordFloor;
    case saves::RecordFault::place:
        return Trouble::recordPlace;
    case saves::RecordFault::carried:
        return Trouble::recordCarried;
    case saves::RecordFault::world:
        return Trouble::recordWorld;
    }
    return Trouble::recordWorld;
}

// Reads and checks the save at `name` into `game`; the running game is not
// touched here.
// DEPARTS: the record goes to a staging copy and is checked first, so a short,
// unreadable or foreign file changes nothing, where the original ended the
// program or took whatever the file held.
Outcome stageSave(const ShortString& name, saves::SavedGame& game)
{
    // No file is ever found under a stand-in of the listing.
    if (name.view().find('?') != std::string_view::npos) return {Trouble::standIn, EINVAL};
    char path[pathCapacity];
    if (!copyPath(fsys::hostPath(name, namePage), path)) return {Trouble::nameTooLong, ENAMETOOLONG};
    saves::RecordBytes record{};
    const Outcome read = readRecordFile(path, record);
    if (read.trouble != Trouble::none) return read;
    game = saves::decodeRecord(record);
    return {troubleOf(saves::checkSavedGame(game)), 0};
}

// DEPARTS: when more files exist than the listing has slots, a line under
// it counts those left out, which can still be loaded by name.
void reportUnlisted(std::size_t unlisted)
{
    const Decimal number(static_cast<long long>(unlisted));
    ShortString text;
    if (unlisted == 1) {
        text = tr<"Jeden soubor se nevešel, ty křečku; jméno napiš sám.",
                  "One file did not fit, you hoarder; type its name yourself.">;
    } else {
        text = unlisted <= 4 ? tr<"Další ", "And "> : tr<"Dalších ", "And ">;
        text.append(number.view());
        text.append(unlisted <= 4 ? tr<" soubory se nevešly, ty křečku; jméno napiš sám.",
                                       " more did not fit, you hoarder; type the name yourself.">
                                  : tr<" souborů se nevešlo, ty křečku; jméno napiš sám.",
                                       " more did not fit, you hoarder; type the name yourself.">);
    }
    console::setTextColour(headingColour);
    console::gotoXY(promptColumn, listOverflowRow);
    console::write(text.view().substr(0, static_cast<std::size_t>(listLastColumn - promptColumn + 1)));
}

// The listing of the save files in the current directory. Each slot's name
// is said whole to a reader, however it is cut on the screen.
// DEPARTS: sorted by name; the original listed the directory's own order,
// which made the same folder list differently on two file systems.
void listSaveFiles()
{
    std::vector<fsys::DirEntry> entries = fsys::listByExtension(".sav");
    std::sort(entries.begin(), entries.end(),
              [](const fsys::DirEntry& a, const fsys::DirEntry& b) { return a.name < b.name; });
    std::size_t unlisted = 0;
    std::string shown;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isDirectory) continue;  // its slot stays blank
        if (i >= listSlots) {
            ++unlisted;
            continue;
        }
        const int column = listFirstColumn + listColumnStep * static_cast<int>(i / listRowsPerColumn);
        const int row = listFirstRow + static_cast<int>(i % listRowsPerColumn);
        const int end = std::min(column + listColumnStep - 2, listLastColumn);
        const auto room = static_cast<std::size_t>(end - column + 1);
        (void)fsys::shownName(entries[i].name, namePage, shown);
        console::gotoXY(column, row);
        console::decoration(true, shown);
        if (shown.size() > room) {
            shown.resize(room - 1);
            shown += cutMark;
        }
        console::write(shown);
        console::decoration(false);
    }
    if (unlisted > 0) reportUnlisted(unlisted);
}

}  // namespace

ShortString fileTroubleText(int error) { return reasonText(fromError(error)); }

// DEPARTS: a save killed half-way (the power, SIGKILL) leaves its temporary
// file; it goes at the next start or save. Only names of the exact pattern,
// regular files of this player, older than this process: never one that
// another game is writing at this moment.
void removeStaleTemporaries()
{
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return;
    const double started = processStart();
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat st {};
        if (::lstat(entry->d_name, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const double written = static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
        if (written >= started) continue;
        ::unlink(entry->d_name);
    }
    ::closedir(dir);
}

ShortString completeSaveName(std::string_view typed)
{
    ShortString name;
    const std::size_t dot = typed.find('.');
    if (dot != std::string_view::npos) {
        name.assign(typed.substr(0, dot + 1));
    } else {
        // Room is kept for the dot and the extension.
        name.assign(typed.substr(0, ShortString::capacity - 1 - saveExtension.size()));
        name.push_back('.');
    }
    name.append(saveExtension);
    return name;
}

bool saveFileName(std::string_view typed, std::string& hostName, ShortString& reason)
{
    const ShortString name = completeSaveName(typed);
    Outcome check = typed.empty() ? Outcome{Trouble::badName, EINVAL} : checkTyped(typed);
    if (check.trouble == Trouble::none) check = checkName(name);
    if (check.trouble != Trouble::none) {
        reason = reasonText(check);
        return false;
    }
    hostName = fsys::hostName(name, namePage);
    return true;
}

ShortString recordTrouble(std::span<const unsigned char> bytes)
{
    if (bytes.size() < saves::recordSize) return reasonText({Trouble::tooShort, 0});
    saves::RecordBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    const Trouble trouble = troubleOf(saves::checkSavedGame(saves::decodeRecord(record)));
    return trouble == Trouble::none ? ShortString() : reasonText({trouble, 0});
}

void saveGame(GameState& state, ShortString label)
{
    openDialog("* S A V E *");
    Outcome refusal;
    const ShortString name = askName(saveNameRow, refusal);

    char path[pathCapacity] = "";
    TargetInfo target;
    bool pathFits = true;
    if (!name.empty() && refusal.trouble == Trouble::none) {
        pathFits = copyPath(fsys::hostPath(name, namePage), path);
        if (pathFits) target = examineTarget(path);
    }

    char answer = 'Y';
    if (!name.empty() && refusal.trouble == Trouble::none && target.kind == Target::writableFile &&
        checkName(name).trouble == Trouble::none) {
        console::setTextColour(questionColour);
        console::gotoXY(promptColumn, saveQuestionRow);
        console::write("File ");
        console::write(name);
        console::write(" already exist. Overwrite ('N'-->No)? ");
        console::expectInput(console::Input::choice, tr<"[N nebo Esc = ne; Enter nebo jiná klávesa = přepsat]",
                                                        "[N or Esc = no; Enter or any other key = overwrite]">);
        answer = upperCase(console::readKey());
        console::writeChar(answer);
        console::setTextColour(promptColour);
    }

    // DEPARTS: Escape at the overwrite question means No. The DOS game
    // overwrote on any key but N, Escape too; Escape is the key a player
    // presses to back out, and it destroyed the earlier save.
    const bool refused = answer == 'N' || answer == console::key::escape;
    console::gotoXY(messageColumn, saveMessageRow);
    if (!name.empty() && !refused) {
        const Outcome outcome =
            refusal.trouble != Trouble::none ? refusal
            : pathFits ? writeSave(name, target, path, saves::encodeRecord(saves::savedGameOf(state, label)))
                       : Outcome{Trouble::nameTooLong, ENAMETOOLONG};
        // DEPARTS: a save that cannot be written no longer ends the program;
        // the game goes on and the earlier save stays. A save whose rename
        // the disk did not confirm is a failed save that may have cost the
        // earlier one (a disk has the new record under the name by then; the
        // browser's storage may still hold the old), and says so.
        if (outcome.trouble == Trouble::none)
            console::write(successText);
        else if (outcome.replaced)
            reportTrouble(saveMessageRow, tr<"Hru se uložit nepodařilo!", "The game could not be saved!">, outcome,
                          tr<"Starou hru už pod tím jménem možná nemáš; ulož to radši znovu.",
                             "The old game under that name may be gone; better save again.">);
        else
            reportTrouble(saveMessageRow, tr<"Hru se uložit nepodařilo!", "The game could not be saved!">, outcome,
                          tr<"Nic se neztratilo a hraje se dál, ty nešiko.",
                             "Nothing is lost and the game goes on, you butterfingers.">);
    } else {
        console::write(cancelText);
    }
    console::waitKey();
    console::setTextColour(closingColour);
}

void loadGame(GameState& state, ShortString& label)
{
    openDialog("* L O A D *");
    console::setTextColour(headingColour);
    console::gotoXY(promptColumn, loadHeadingRow);
    console::write("Possible files: ");
    console::setTextColour(listColour);
    listSaveFiles();
    Outcome refusal;
    const ShortString name = askName(loadNameRow, refusal);
    console::gotoXY(messageColumn, loadMessageRow);

    saves::SavedGame staged;
    const Outcome outcome = name.empty()                        ? Outcome{Trouble::missing, 0}
                            : refusal.trouble != Trouble::none ? refusal
                                                                : stageSave(name, staged);
    if (outcome.trouble == Trouble::none) {
        saves::restoreSavedGame(staged, state, label);
        console::write(successText);
    } else if (name.empty()) {
        console::write(cancelText);
    } else if (outcome.trouble == Trouble::missing) {
        console::write(notFoundText);
    } else {
        // DEPARTS: a file that cannot be loaded no longer ends the program;
        // the reason is shown and the game goes on as it was.
        reportTrouble(loadMessageRow, tr<"Tuhle hru nahrát nejde!", "This game cannot be loaded!">, outcome,
                      tr<"Ve hře se nic nezměnilo, hraje se dál.", "Nothing in the game has changed, play goes on.">);
    }
    console::waitKey();
    console::setTextColour(closingColour);
}

}  // namespace qxb
