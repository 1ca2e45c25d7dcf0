// qxb_textscan: lists the texts of the game's sources for the edition tests.
//
//   qxb_textscan SOURCE_ROOT TEXTS_HEADER STRAYS_HEADER [FOLDER...]
//
// Reads every *.cpp and *.h below SOURCE_ROOT/FOLDER (default: game) and
// finds each string literal that goes through the code page conversion:
// "..."_cp, cpChar<"..."> and the translated pairs tr<"Czech", "English">.
// TEXTS_HEADER gets one line per distinct text, QXB_TEXT("...") or
// QXB_TR("...", "..."), the literals as the source spells them (escapes,
// prefixes and adjacent pieces kept), so the test compiles exactly what the
// game compiles. STRAYS_HEADER gets one line QXB_STRAY("file:line") for every
// string or character literal outside that mechanism that holds a byte
// above 127: such a text would reach the screen unconverted.
//
// The scanner knows comments, character literals (with digit separators),
// escapes, raw strings, encoding prefixes and adjacent literals. A literal
// that does not end stops the tool with file:line, which fails the build.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Token {
    enum Kind { identifier, punctuation, string, character, number } kind;
    std::string text;    // identifier, the punctuation character, or the literal's spelling
    std::string suffix;  // a literal's user-defined suffix ("_cp"), else empty
    int line = 0;
    bool nonAscii = false;
};

struct ScanError {
    std::string where;
    std::string what;
};

bool identStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool identChar(char c) { return identStart(c) || (c >= '0' && c <= '9'); }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool highByte(char c) { return static_cast<unsigned char>(c) > 127; }

class Lexer {
public:
    Lexer(std::string source, std::string name) : s_(std::move(source)), name_(std::move(name)) {}

    // The whole file as tokens; comments and white space are dropped.
    std::vector<Token> tokens()
    {
        std::vector<Token> out;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == '/' && peek(1) == '/') {
                while (at_ < s_.size() && s_[at_] != '\n') ++at_;
            } else if (c == '/' && peek(1) == '*') {
                const int start = line_;
                at_ += 2;
                while (at_ < s_.size() && !(s_[at_] == '*' && peek(1) == '/')) {
                    if (s_[at_] == '\n') ++line_;
                    ++at_;
                }
                if (at_ >= s_.size()) fail(start, "comment does not end");
                at_ += 2;
            } else if (digit(c) || (c == '.' && digit(peek(1)))) {
                out.push_back(number());
            } else if (identStart(c)) {
                const std::size_t start = at_;
                while (at_ < s_.size() && identChar(s_[at_])) ++at_;
                std::string word = s_.substr(start, at_ - start);
                const char next = at_ < s_.size() ? s_[at_] : '\0';
                if (isPrefix(word) && next == '"') {
                    out.push_back(word.back() == 'R' ? rawString(word) : quoted('"', word));
                } else if (isPrefix(word) && word.back() != 'R' && next == '\'') {
                    out.push_back(quoted('\'', word));
                } else {
                    out.push_back({Token::identifier, std::move(word), {}, line_, false});
                }
            } else if (c == '"') {
                out.push_back(quoted('"', ""));
            } else if (c == '\'') {
                out.push_back(quoted('\'', ""));
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++at_;
            } else {
                if (highByte(c)) fail(line_, "byte above 127 outside a literal or comment");
                out.push_back({Token::punctuation, std::string(1, c), {}, line_, false});
                ++at_;
            }
        }
        return out;
    }

private:
    static bool isPrefix(const std::string& w)
    {
        return w == "u8" || w == "u" || w == "U" || w == "L" || w == "R" || w == "u8R" || w == "uR" || w == "UR" ||
               w == "LR";
    }

    char peek(std::size_t ahead) const { return at_ + ahead < s_.size() ? s_[at_ + ahead] : '\0'; }

    [[noreturn]] void fail(int line, const std::string& what) const
    {
        throw ScanError{name_ + ":" + std::to_string(line), what};
    }

    // A pp-number, with digit separators (1'000) and exponent signs.
    Token number()
    {
        const std::size_t start = at_;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if ((c == '+' || c == '-') && at_ > start && std::string("eEpP").find(s_[at_ - 1]) != std::string::npos) {
                ++at_;
            } else if (c == '\'' && identChar(peek(1))) {
                at_ += 2;
            } else if (identChar(c) || c == '.') {
                ++at_;
            } else {
                break;
            }
        }
        return {Token::number, s_.substr(start, at_ - start), {}, line_, false};
    }

    // A user-defined suffix straight after a literal.
    std::string suffix()
    {
        const std::size_t start = at_;
        if (at_ < s_.size() && identStart(s_[at_]))
            while (at_ < s_.size() && identChar(s_[at_])) ++at_;
        return s_.substr(start, at_ - start);
    }

    // A string or character literal with escapes; at_ is on its quote.
    Token quoted(char quote, const std::string& prefix)
    {
        const int line = line_;
        const std::size_t start = at_;
        bool nonAscii = false;
        ++at_;
        while (true) {
            if (at_ >= s_.size() || s_[at_] == '\n') fail(line, "literal does not end on its line");
            const char c = s_[at_];
            if (c == '\\') {
                if (peek(1) == '\n') fail(line, "line splice inside a literal");
                at_ += 2;
                continue;
            }
            if (highByte(c)) nonAscii = true;
            ++at_;
            if (c == quote) break;
        }
        Token t{quote == '"' ? Token::string : Token::character, prefix + s_.substr(start, at_ - start), {}, line,
                nonAscii};
        t.suffix = suffix();
        return t;
    }

    // R"delim( ... )delim"; at_ is on the quote after the prefix.
    Token rawString(const std::string& prefix)
    {
        const int line = line_;
        const std::size_t start = at_;
        const std::size_t open = s_.find('(', at_);
        if (open == std::string::npos) fail(line, "raw string without '('");
        // Built piece by piece: `")" + std::string` makes GCC 12 at -O2 warn
        // of an overlapping copy that cannot happen (-Wrestrict).
        std::string close = ")";
        close.append(s_, at_ + 1, open - at_ - 1);
        close += '"';
        const std::size_t end = s_.find(close, open);
        if (end == std::string::npos) fail(line, "raw string does not end");
        bool nonAscii = false;
        for (std::size_t i = start; i < end; ++i) {
            if (s_[i] == '\n') ++line_;
            if (highByte(s_[i])) nonAscii = true;
        }
        at_ = end + close.size();
        Token t{Token::string, prefix + s_.substr(start, at_ - start), {}, line, nonAscii};
        t.suffix = suffix();
        return t;
    }

    std::string s_;
    std::string name_;
    std::size_t at_ = 0;
    int line_ = 1;
};

struct Results {
    std::vector<std::string> texts;  // distinct lines of the header, in order of first sight
    std::set<std::string> seen;
    std::vector<std::string> strays;  // "file:line"
};

// Sorts the tokens of one file into converted texts and stray literals.
void collect(const std::vector<Token>& tokens, const std::string& name, Results& results)
{
    auto addText = [&](const std::string& line) {
        if (results.seen.insert(line).second) results.texts.push_back(line);
    };
    // The adjacent pieces from `at` as one spelling; `at` moves past them.
    auto group = [&](std::size_t& at, std::string& suffix) {
        std::string spelling;
        while (at < tokens.size() && tokens[at].kind == Token::string) {
            if (!spelling.empty()) spelling += ' ';
            spelling += tokens[at].text;
            if (!tokens[at].suffix.empty()) suffix = tokens[at].suffix;
            ++at;
        }
        return spelling;
    };
    auto after = [&](std::size_t at, const char* identifier) {
        return at >= 2 && tokens[at - 1].kind == Token::punctuation && tokens[at - 1].text == "<" &&
               tokens[at - 2].kind == Token::identifier && tokens[at - 2].text == identifier;
    };
    for (std::size_t i = 0; i < tokens.size();) {
        const Token& t = tokens[i];
        if (t.kind == Token::character) {
            if (t.nonAscii) results.strays.push_back(name + ":" + std::to_string(t.line));
            ++i;
            continue;
        }
        if (t.kind != Token::string) {
            ++i;
            continue;
        }
        // Adjacent pieces make one literal; a suffix on any of them is its suffix.
        std::size_t end = i;
        std::string suffix;
        const std::string spelling = group(end, suffix);
        if (after(i, "tr")) {
            // tr<"Czech", "English">: both halves, the comma between them.
            std::size_t english = end + 1;
            std::string ignored;
            if (end >= tokens.size() || tokens[end].text != "," || english >= tokens.size() ||
                tokens[english].kind != Token::string)
                throw ScanError{name + ":" + std::to_string(t.line), "tr< without its English text"};
            std::size_t englishEnd = english;
            const std::string translation = group(englishEnd, ignored);
            addText("QXB_TR(" + spelling + ", " + translation + ")");
            i = englishEnd;
            continue;
        }
        if (suffix == "_cp" || after(i, "cpChar")) {
            addText("QXB_TEXT(" + spelling + ")");
        } else {
            for (std::size_t k = i; k < end; ++k)
                if (tokens[k].nonAscii) results.strays.push_back(name + ":" + std::to_string(tokens[k].line));
        }
        i = end;
    }
}

std::string quotedForC(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool writeFile(const fs::path& path, const std::string& content)
{
    // Rewritten only when it changes, so the test is not rebuilt for nothing.
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::ostringstream was;
        was << old.rdbuf();
        if (was.str() == content) return true;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: qxb_textscan SOURCE_ROOT TEXTS_HEADER STRAYS_HEADER [FOLDER...]\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<std::string> folders;
    for (int i = 4; i < argc; ++i) folders.emplace_back(argv[i]);
    if (folders.empty()) folders.emplace_back("game");

    std::vector<fs::path> files;
    try {
        for (const auto& folder : folders) {
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const auto ext = entry.path().extension();
                if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
            }
        }
    } catch (const fs::filesystem_error& e) {
        std::cerr << "qxb_textscan: " << e.what() << "\n";
        return 1;
    }
    std::sort(files.begin(), files.end());

    Results results;
    for (const auto& file : files) {
        const std::string name = fs::relative(file, root).generic_string();
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "qxb_textscan: cannot read " << name << "\n";
            return 1;
        }
        std::ostringstream content;
        content << in.rdbuf();
        try {
            collect(Lexer(content.str(), name).tokens(), name, results);
        } catch (const ScanError& e) {
            std::cerr << e.where << ": error: " << e.what << "\n";
            return 1;
        }
    }

    std::string texts = "// Made by qxb_textscan from the game's sources: every text that goes\n"
                        "// through the code page conversion, once each.\n";
    for (const auto& t : results.texts) texts += t + "\n";
    std::string strays = "// Made by qxb_textscan: literals with bytes above 127 outside \"\"_cp and cpChar.\n";
    for (const auto& s : results.strays) strays += "QXB_STRAY(" + quotedForC(s) + ")\n";

    if (!writeFile(argv[2], texts) || !writeFile(argv[3], strays)) {
        std::cerr << "qxb_textscan: cannot write the headers\n";
        return 1;
    }
    std::printf("qxb_textscan: %zu texts in %zu files, %zu stray literals\n", results.texts.size(), files.size(),
                results.strays.size());
    return 0;
}
