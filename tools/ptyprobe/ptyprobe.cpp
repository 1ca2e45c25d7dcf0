// ptyprobe: runs a program on a pseudo-terminal of a given size and measures
// how many bytes it sends to the terminal in answer to each key.
//
// Usage: ptyprobe [-s COLSxROWS] [-t TERM] [-q QUIET_MS] [-o FILE] STEP... -- PROGRAM [ARG...]
// Steps, run in order:
//   settle          wait until the program has sent nothing for QUIET_MS
//   send:TEXT       type TEXT (escapes: \e \r \n \t \\ \xNN)
//   measure:LABEL   wait until quiet, print "LABEL N": the bytes sent since
//                   the last send (or since the start)
//   resize:CxR      change the terminal's size (the program gets SIGWINCH)
//   wait-exit       wait for the program to end, print "exit N"
// -o FILE keeps everything the program sent. Exit code 0, or 2 when a step
// timed out or the program could not be run.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"

namespace {

constexpr int stepTimeoutMs = 20000;

int master = -1;
pid_t child = -1;
long long sinceMark = 0;
FILE* keep = nullptr;
bool childEnded = false;
int childStatus = 0;

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "ptyprobe: %s\n", message.c_str());
    if (child > 0) kill(child, SIGKILL);
    std::exit(2);
}

// Reads what the program sent within `waitMs`; false when nothing came.
bool drain(int waitMs)
{
    pollfd p{master, POLLIN, 0};
    const int n = poll(&p, 1, waitMs);
    if (n <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) {
        // The program closed the terminal; wait for it.
        if (!childEnded && waitpid(child, &childStatus, 0) == child) childEnded = true;
        return false;
    }
    sinceMark += got;
    if (keep != nullptr) std::fwrite(buffer, 1, static_cast<std::size_t>(got), keep);
    return true;
}

void settle(int quietMs)
{
    const long long deadline = nowMs() + stepTimeoutMs;
    long long quietSince = nowMs();
    while (nowMs() - quietSince < quietMs) {
        if (nowMs() > deadline) die("the program never went quiet");
        if (drain(quietMs)) quietSince = nowMs();
        if (childEnded) return;
    }
}

std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'e': out += '\033'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'x':
            if (i + 2 < text.size() + 1) {
                out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            }
            break;
        default: out += c; break;
        }
    }
    return out;
}

bool parseSize(const std::string& text, winsize& size)
{
    unsigned cols = 0;
    unsigned rows = 0;
    if (std::sscanf(text.c_str(), "%ux%u", &cols, &rows) != 2 || cols == 0 || rows == 0) return false;
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    winsize size{};
    size.ws_col = qxb::console::screenColumns;
    size.ws_row = qxb::console::screenRows;
    std::string term = "screen-256color";
    int quietMs = 300;
    std::vector<std::string> steps;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string arg = argv[at];
        if (arg == "--") {
            ++at;
            break;
        }
        if (arg == "-s" && at + 1 < argc) {
            if (!parseSize(argv[++at], size)) die("bad size");
        } else if (arg == "-t" && at + 1 < argc) {
            term = argv[++at];
        } else if (arg == "-q" && at + 1 < argc) {
            quietMs = std::atoi(argv[++at]);
        } else if (arg == "-o" && at + 1 < argc) {
            keep = std::fopen(argv[++at], "wb");
            if (keep == nullptr) die("cannot write the output file");
        } else {
            steps.push_back(arg);
        }
    }
    if (at >= argc) die("usage: ptyprobe [-s COLSxROWS] [-t TERM] [-q MS] [-o FILE] STEP... -- PROGRAM [ARG...]");

    child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) die(std::string("forkpty: ") + std::strerror(errno));
    if (child == 0) {
        setenv("TERM", term.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        execvp(argv[at], argv + at);
        std::fprintf(stderr, "ptyprobe: cannot run %s\n", argv[at]);
        _exit(127);
    }

    for (const std::string& step : steps) {
        if (step == "settle") {
            settle(quietMs);
        } else if (step.rfind("send:", 0) == 0) {
            settle(quietMs);
            const std::string bytes = unescape(step.substr(5));
            if (::write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) die("write failed");
            sinceMark = 0;
        } else if (step.rfind("measure:", 0) == 0) {
            settle(quietMs);
            std::printf("%s %lld\n", step.substr(8).c_str(), sinceMark);
            std::fflush(stdout);
            sinceMark = 0;
        } else if (step.rfind("resize:", 0) == 0) {
            winsize next{};
            if (!parseSize(step.substr(7), next)) die("bad size in " + step);
            ioctl(master, TIOCSWINSZ, &next);
        } else if (step == "wait-exit") {
            const long long deadline = nowMs() + stepTimeoutMs;
            while (!childEnded) {
                if (nowMs() > deadline) die("the program did not end");
                drain(50);
                if (!childEnded && waitpid(child, &childStatus, WNOHANG) == child) childEnded = true;
            }
            const int code = WIFEXITED(childStatus) ? WEXITSTATUS(childStatus) : 128 + WTERMSIG(childStatus);
            std::printf("exit %d\n", code);
            std::fflush(stdout);
        } else {
            die("unknown step: " + step);
        }
    }
    if (!childEnded) {
        kill(child, SIGTERM);
        waitpid(child, &childStatus, 0);
    }
    if (keep != nullptr) std::fclose(keep);
    return 0;
}
