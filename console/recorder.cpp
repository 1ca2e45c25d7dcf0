#include "console/recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/key_lines.h"

namespace qxb::console::recorder {
namespace {

struct Recorder {
    std::FILE* file = nullptr;
    CodePage page = CodePage::cp852;
    Input kind = Input::key;
    bool extendedNext = false;  // a 0 came: the next key is an extended code
    std::string line;           // the line being typed, as bytes of the page
    std::size_t cursor = 0;     // where in it the editor's cursor stands
    bool recalled = false;      // F3 was written: its line runs the recalled command
};

Recorder r;

// Each line reaches the file at once, so a game ended by a signal keeps it.
void writeLine(std::string_view text)
{
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), r.file);
    std::fputc('\n', r.file);
    std::fflush(r.file);
}

void startLine()
{
    r.line.clear();
    r.cursor = 0;
}

void endLine()
{
    // F3 on its line runs the recalled command; Enter right after it adds nothing.
    if (!(r.recalled && r.line.empty())) writeLine(lineText(r.line, r.page));
    r.recalled = false;
    startLine();
}

void editedKey(unsigned char k)
{
    if (k == key::enter) {
        endLine();
    } else if (k == key::backspace) {
        if (r.cursor == 0) return;
        r.line.erase(--r.cursor, 1);
    } else {
        r.line.insert(r.cursor++, 1, static_cast<char>(k));
    }
}

void editedExtended(unsigned char code)
{
    switch (code) {
    case key::left:
        if (r.kind == Input::command && r.cursor > 0) --r.cursor;
        return;
    case key::right:
        if (r.kind == Input::command && r.cursor < r.line.size()) ++r.cursor;
        return;
    case key::del:
        if (r.kind == Input::command && r.cursor < r.line.size()) r.line.erase(r.cursor, 1);
        return;
    case key::f1: case key::f3: case key::f4: case key::f5:
    case key::f7: case key::f9: case key::f10:
        // The prompt's function keys end or replace what was typed; a line
        // of text takes none of them.
        if (r.kind != Input::command) return;
        writeLine(keyName(code));
        startLine();
        r.recalled = code == key::f3;
        return;
    default:
        return;  // the editor does nothing with it
    }
}

}  // namespace

bool open(const char* path, CodePage page, std::string& reason)
{
    if (r.file != nullptr) std::fclose(r.file);
    r = Recorder{};
    r.file = std::fopen(path, "w");
    if (r.file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    r.page = page;
    return true;
}

void expect(Input kind)
{
    if (kind != r.kind || kind == Input::command) startLine();
    r.kind = kind;
}

void key(unsigned char k)
{
    if (r.file == nullptr) return;
    const bool lineOfText = r.kind == Input::command || r.kind == Input::text;
    if (r.extendedNext) {
        r.extendedNext = false;
        if (lineOfText)
            editedExtended(k);
        else if (r.kind == Input::key)
            writeLine({});  // any key goes on: an empty line (a word there is kept as a command)
        else
            writeLine(keyName(k));  // a key without a name is Enter: any key goes on
        return;
    }
    if (k == key::extended) {
        r.extendedNext = true;
    } else if (lineOfText) {
        editedKey(k);
    } else {
        // Any key at a key wait is an empty line (a word there would be a
        // command kept for the prompt); a control key at a choice by its name.
        const std::string_view control = controlKeyName(k);
        writeLine(k == key::enter || r.kind == Input::key ? std::string()
                  : !control.empty()                      ? std::string(control)
                                                          : lineText(std::string(1, static_cast<char>(k)), r.page));
    }
}

}  // namespace qxb::console::recorder
