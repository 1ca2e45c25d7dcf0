// What the fuzz targets share: an empty scratch folder for every input and
// the outcome of running game code on the virtual console.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"

namespace qxb::fuzz {

// The folder an input runs in: made once per process inside a base folder
// of its own, emptied and entered before every input and left after it, so
// no input sees what an earlier one wrote, and libFuzzer's own relative
// paths (the corpus, the artifacts) mean what they meant at the start.
// Nothing may land beside the folder: the base must hold the folder alone
// once the input is done, or the run stops as a finding.
class ScratchInput {
public:
    ScratchInput()
    {
        Folders& f = folders();
        returnTo_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (returnTo_ < 0) std::abort();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(f.input, error))
            std::filesystem::remove_all(entry.path(), error);
        if (error || !emptyFolder(f.input.c_str()) || ::chdir(f.input.c_str()) != 0) std::abort();
    }
    ~ScratchInput()
    {
        if (::fchdir(returnTo_) != 0) std::abort();
        ::close(returnTo_);
        if (!onlyEntry(folders().base.c_str(), "in")) {
            std::fputs("fuzz: the input wrote beside its scratch folder\n", stderr);
            std::abort();
        }
    }
    ScratchInput(const ScratchInput&) = delete;
    ScratchInput& operator=(const ScratchInput&) = delete;

    // Where the input runs, for a check of what it left.
    static const std::string& folder() { return folders().input; }

private:
    struct Folders {
        std::string base;
        std::string input;
    };
    static Folders& folders()
    {
        // Never destroyed: the folder goes at exit, after every destructor.
        static Folders& f = *[] {
            char pattern[] = "/tmp/qxb-fuzz-XXXXXX";
            if (::mkdtemp(pattern) == nullptr) std::abort();
            auto* made = new Folders{pattern, std::string(pattern) + "/in"};
            if (::mkdir(made->input.c_str(), 0700) != 0) std::abort();
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(folders().base, ignored);
            });
            return made;
        }();
        return f;
    }
    // True when `path` holds exactly the one entry `name` (or nothing when
    // `name` is null).
    static bool onlyEntry(const char* path, const char* name)
    {
        DIR* dir = ::opendir(path);
        if (dir == nullptr) return false;
        bool only = true;
        bool found = name == nullptr;
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            if (name != nullptr && std::strcmp(e->d_name, name) == 0)
                found = true;
            else
                only = false;
        }
        ::closedir(dir);
        return only && found;
    }
    static bool emptyFolder(const char* path) { return onlyEntry(path, nullptr); }

    int returnTo_ = -1;
};

inline constexpr const char* dataFileNames[] = {"story.tex",   "lokace10.tex", "lokace0.tex",
                                                 "lokace1.tex", "lokace2.tex",  "lokace3.tex"};

inline void writeFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// The game's data files of the Czech edition, into the current folder: hard
// links to copies of this process's own, made once (the game never writes a
// ".tex" file; a save's name always ends in ".sav").
inline void copyDataFiles()
{
    namespace fs = std::filesystem;
    // Never destroyed: the folder goes at exit, after every destructor.
    static const std::string& pristine = *[] {
        char pattern[] = "/tmp/qxb-fuzz-data-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        for (const char* name : dataFileNames)
            fs::copy_file(fs::path(QXB_DIST_DIR) / "cs" / name, fs::path(pattern) / name);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(pristine, ignored);
        });
        return new std::string(pattern);
    }();
    for (const char* name : dataFileNames)
        if (::link((pristine + "/" + name).c_str(), name) != 0) std::abort();
}

// Runs `body`; the program ending (a run-time error report, a quit) and the
// key script running out are ordinary ends of a run.
template <typename Body>
void runGameCode(Body&& body)
{
    try {
        body();
    } catch (const vcon::ProgramEnded&) {
    } catch (const vcon::KeysExhausted&) {
    }
}

}  // namespace qxb::fuzz
