// The save and load dialogs and their files: the 547-byte record, the
// overwrite question, the listing, refused files and failed saves.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "filesys/filesys.h"
#include "game/core/game_state.h"
#include "game/saves/saves.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

namespace fs = std::filesystem;

// Plays the save and load dialogs on a virtual console and checks both the screen and the files
// left behind. A test queues the keys first, through save() or load(), since the dialog reads them
// as it runs; then it reads fixed screen cells and the directory. Saving reports its outcome on
// row 15 and loading on row 18, with the reasons for a refusal below. Tests that go through
// several cases reset and restart the console for each, or old text and keys would carry over.
// Persistent snapshots show whether a dialog changed the game.
const std::string successText = "Proces byl úspěšně ukončen";
const std::string cancelText = "      Proces byl zrušen";
const std::string notFoundText = "Takový soubor tu není, ty mamlase!";

// The save files as the load dialog lists them: sorted by name.
std::vector<fsys::DirEntry> listedEntries()
{
    std::vector<fsys::DirEntry> entries = fsys::listByExtension(".sav");
    // The order is by bytes, so capitals come before small letters and "B.SAV" before "a.sav".
    // slotOf() turns an index of this order into a place on the screen.
    std::sort(entries.begin(), entries.end(),
              [](const fsys::DirEntry& a, const fsys::DirEntry& b) { return a.name < b.name; });
    return entries;
}
const std::string saveFailed = "Hru se uložit nepodařilo!";
const std::string loadFailed = "Tuhle hru nahrát nejde!";

// A file that cannot be opened gives an empty string, so a missing save shows up as a failed size
// or content check and not as an exception.
std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is closed on return, so the bytes are in the file before a dialog looks for it. An
// earlier file of that name is cut to nothing first.
void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The cells a UTF-8 text takes on the screen.
int cellsOf(std::string_view utf8)
{
    // Counts the bytes that do not continue a UTF-8 letter, those not of the form 10xxxxxx.
    // "čau.sav" has 8 bytes but gives 7, as the second byte of "č" is skipped.
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text shown from a position, as long as `expected`.
std::string shownAt(int column, int row, std::string_view expected)
{
    // The region is just as wide as the expected text, so anything shown to the right of it goes
    // unnoticed.
    return vcon::regionText(column, row, cellsOf(expected));
}

// The inside of the dialog's frame on one row.
std::string insideFrame(int row) { return vcon::regionText(5, row, 71); }

// Takes every entry and not just saves, so a temporary file left behind would make the comparison
// fail.
std::set<std::string> entriesOf(const fs::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

// A game in progress on the second floor with every field telling.
GameState gameOnSecondFloor()
{
    GameState state;
    state.position = {.row = 6, .column = 3, .floor = 3};
    state.label = "Chodba2_3";
    // Above 127, so a score passed through a signed byte on its way to the file or back would
    // show.
    state.score = 201;
    // Flags run 0, 1, 0, 1 and stages 1, 2, 1, 2, so fields shifted by one place do not compare
    // equal. The values stay in the ranges that loading accepts.
    for (std::size_t i = 0; i < carriedCount; ++i) state.carried[i] = static_cast<std::uint8_t>(i % 2);
    for (std::size_t i = 0; i < worldCount; ++i) state.world[i] = static_cast<std::uint8_t>(1 + i % 2);
    // 4 and 5 are the highest values these two entries may have: the malformed records below are
    // refused with 5 and 6.
    state.world[world::physicsTeacher] = 4;
    state.world[world::walkmanPlayback] = 5;
    state.shownLabel = "Chodba2_3";
    state.locationFile = "lokace3.tex";
    return state;
}

// A record laid out by hand as the DOS game writes it, with junk behind
// both texts (a reader ignores it): the playground, carrying the fanta.
std::string handMadeRecord()
{
    std::string record(547, '\0');
    // Writes the length byte, fills the 255 characters behind it with 'Z', then lays the text over
    // the start. The fill must come first or it would wipe out the text. The replacement has the
    // length of what it replaces, so the record stays at 547 bytes.
    auto text = [&](std::size_t at, std::string_view value) {
        record[at] = static_cast<char>(value.size());
        std::fill(record.begin() + static_cast<long>(at) + 1, record.begin() + static_cast<long>(at) + 256, 'Z');
        record.replace(at + 1, value.size(), value);
    };
    text(0, "Hriste");
    text(256, "lokace10.tex");
    record[512] = 1;  // row
    record[513] = 4;  // column
    record[514] = 10; // floor
    // Twelve inventory flags fill 515 to 526 and nineteen world stages 527 to 545, which leaves
    // 546 for the score.
    for (int i = 0; i < 12; ++i) record[515 + i] = 0;
    record[515 + 1] = 1;  // the fanta
    for (int i = 0; i < 19; ++i) record[527 + i] = 1;
    record[527 + 0] = 2;  // money taken
    record[527 + 1] = 3;  // fanta paid
    record[527 + 2] = 2;  // padlock broken
    record[546] = 15;
    return record;
}

// The persistent half of the state, for comparing before and after.
struct Persistent {
    Position position;
    std::array<std::uint8_t, worldCount> world;
    std::array<std::uint8_t, carriedCount> carried;
    std::uint8_t score;
    std::string label;
    std::string file;
    std::string shownLabel;
    // Compares every member, so a field added here takes part at once, but persistentOf() must
    // fill it too.
    bool operator==(const Persistent&) const = default;
};

// The texts are copied into strings of their own, so a snapshot taken before a dialog does not
// change with the state.
Persistent persistentOf(const GameState& s)
{
    return {s.position, s.world, s.carried, s.score, std::string(s.label.view()), std::string(s.locationFile.view()),
            std::string(s.shownLabel.view())};
}

// Where the load dialog lists entry `i`, and how many cells its name may take.
struct Slot {
    int column;
    int row;
    int room;
};

Slot slotOf(std::size_t i)
{
    // Six entries to a column, columns 15 cells apart. Entry 8 is in the second column at 27, row
    // 9. Most columns leave 14 cells for the name and one blank, but the fifth starts at 72 and
    // has 4 cells before the frame at 76.
    const int column = 12 + 15 * static_cast<int>(i / 6);
    return {column, 7 + static_cast<int>(i % 6), column == 72 ? 4 : 14};
}

// A UTF-8 name as a slot of `room` cells shows it: cut, ending in "»".
std::string fitted(const std::string& name, int room)
{
    // A name that just fills the slot is shown whole; the mark is for longer ones.
    if (cellsOf(name) <= room) return name;
    std::string cut;
    int cells = 0;
    for (char c : name) {
        // Stops at the first byte of the letter that would take the last cell, which is kept for
        // "»". Continuation bytes are not counted, so a letter is not cut in half. With 4 cells,
        // "hra0.sav" becomes "hra»".
        if ((c & 0xC0) != 0x80 && ++cells == room) break;
        cut += c;
    }
    return cut + "»";
}

// Each test runs in a fresh directory of its own, so saves never litter
// the tree, on a fresh virtual console.
class SavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the start, so the dialog's console begins with no keys or text
        // from the test before.
        vcon::reset();
        console::start(CodePage::cp852);
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so the mounts are gone by the time scratch_ ends.
        // MNT_DETACH takes a mount away even while it is in use, as when a failed assertion
        // returned from the test with the working directory still inside.
        for (const auto& m : mounts_) ::umount2(m.c_str(), MNT_DETACH);
    }

    // The world's grid is needed to accept any record.
    static bool gridKnown() { return gridLabel({.row = 4, .column = 1, .floor = 10}) == "Zastavka"; }

    // Queues the name, the answer to the overwrite question if one is expected, and the key that
    // closes the dialog. The console is not reset here, so a second save in one test needs its own
    // reset if the screen is to be read afresh.
    void save(GameState& state, std::string_view typed, std::string_view answerKeys = "")
    {
        vcon::typeLine(typed);
        vcon::typeKeys(answerKeys);
        vcon::typeKey(' ');  // the closing key wait
        saveGame(state, state.label);
    }
    // Loading asks no question, so the name and the closing key are enough. The label is passed
    // apart from the state although it is a member of it, as loadGame() takes it that way.
    void load(GameState& state, std::string_view typed)
    {
        vcon::typeLine(typed);
        vcon::typeKey(' ');
        loadGame(state, state.label);
    }

    // A tmpfs of our own in a private mount namespace, where root's writes
    // can really fail; false when this machine does not allow it.
    bool mountScratch(const fs::path& at, const char* options)
    {
        fs::create_directory(at);
        // Static, so the process leaves the shared mount namespace once and later calls reuse the
        // result. Making "/" private must follow: a new namespace may still pass its mounts on to
        // the old one.
        static bool privateNamespace = ::unshare(CLONE_NEWNS) == 0 &&
                                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!privateNamespace || ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) != 0) return false;
        // Kept as an absolute path, because the tests change into the mount and a relative path
        // would no longer lead to it in TearDown().
        mounts_.push_back(fs::absolute(at).string());
        return true;
    }

    test::ScratchDirectory scratch_;
    std::vector<std::string> mounts_;
};

TEST(CompleteSaveName, CutsAfterTheFirstDotOrAddsOne)
{
    // The cut is at the first dot, wherever it stands: "a.b.c" becomes "a.sav", and "..\\hra"
    // loses everything and becomes ".sav". A backslash has no meaning at this point and stays in
    // the name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hra", "hra.sav"}, {"HRA.TXT", "HRA.sav"}, {"a.b.c", "a.sav"},      {"hra.", "hra.sav"},
        {".x", ".sav"},     {"..\\hra", ".sav"},    {"dir\\hra", "dir\\hra.sav"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(completeSaveName(typed), expected) << typed;
    // A name as long as a text can be keeps its extension.
    EXPECT_EQ(completeSaveName(std::string(255, 'x')).view().substr(251), ".sav");
}

// A name from outside (an upload) gets the save dialog's name, or its refusal.
TEST(SaveFileName, FollowsTheSaveDialogsNames)
{
    struct Case {
        std::string_view typed;
        std::string_view host;  // empty: refused
    };
    // The typed names are in the console's code page and the accepted ones come back in UTF-8.
    // "HRA.TXT" is not refused for its extension: it is replaced by ".sav", just as in the dialog.
    const Case cases[] = {
        {"stará záloha.sav"_cp, "stará záloha.sav"},
        {"záloha.sav"_cp, "záloha.sav"},
        {"HRA.TXT", "HRA.sav"},
        {"hra", "hra.sav"},
        {"", ""},
        {"a?b.sav", ""},
        {"a*b.sav", ""},
        {"\x01x.sav", ""},
        {".x", ""},         // would be the hidden ".sav"
        {"../up.sav", ""},  // the same, from outside the folder
        {"..\\up.sav", ""},
    };
    for (const Case& c : cases) {
        std::string host;
        ShortString reason;
        // Either the host name or the reason is filled in for the caller: an accepted name is
        // compared with the expected one, and a refused one must come with a text.
        const bool taken = saveFileName(c.typed, host, reason);
        EXPECT_EQ(taken, !c.host.empty()) << c.typed;
        if (taken) EXPECT_EQ(host, c.host) << c.typed;
        else EXPECT_FALSE(reason.empty()) << c.typed;
    }
}

TEST_F(SavesTest, RecordHasItsFieldsAtTheirOffsets)
{
    GameState state = gameOnSecondFloor();
    state.label = "Chodba2_3";
    save(state, "hra");

    EXPECT_EQ(vcon::regionText(34, 4, 11), "* S A V E *");
    EXPECT_EQ(vcon::regionText(10, 8, 15), "Název souboru:");
    EXPECT_EQ(shownAt(25, 15, successText), successText);
    const std::string r = fileBytes("hra.sav");
    ASSERT_EQ(r.size(), 547u);
    // The label has 9 letters, so bytes 1 to 9 hold it and 246 zeros fill the slot up to 255. The
    // file name slot starts at 256 in the same way: 11 letters, then 244 zeros.
    EXPECT_EQ(r[0], 9);
    EXPECT_EQ(r.substr(1, 9), "Chodba2_3");
    EXPECT_EQ(r.substr(10, 246), std::string(246, '\0'));
    EXPECT_EQ(r[256], 11);
    EXPECT_EQ(r.substr(257, 11), "lokace3.tex");
    EXPECT_EQ(r.substr(268, 244), std::string(244, '\0'));
    // Row, column and floor, one byte each and in that order; 6, 3, 3 is the position set in
    // gameOnSecondFloor().
    EXPECT_EQ(r.substr(512, 3), std::string("\x06\x03\x03", 3));
    for (std::size_t i = 0; i < carriedCount; ++i) EXPECT_EQ(r[515 + i], state.carried[i]) << "carried " << i;
    for (std::size_t i = 0; i < worldCount; ++i) EXPECT_EQ(r[527 + i], state.world[i]) << "world " << i;
    // Plain char may be signed, and 201 would then read as -55.
    EXPECT_EQ(static_cast<unsigned char>(r[546]), 201);
}

TEST_F(SavesTest, SaveUsesTheLabelItIsGiven)
{
    GameState state = gameOnSecondFloor();
    vcon::typeLine("hra");
    vcon::typeKey(' ');
    // The label given differs from the one in the state, which shows whose text reaches the file.
    saveGame(state, "Chodba2_2");
    // The length byte is a literal of its own because a hex escape takes in every hex digit that
    // follows: the "C" of "Chodba" would become part of the number.
    EXPECT_EQ(fileBytes("hra.sav").substr(0, 10), std::string("\x09") + "Chodba2_2");
}

TEST_F(SavesTest, HandMadeRecordOfTheOriginalLoads)
{
    if (!gridKnown()) GTEST_SKIP() << "the world's grid is not there yet";
    // A longer file is read from its first 547 bytes.
    writeBytes("orig.sav", handMadeRecord() + std::string(40, '\x07'));
    // Starts far from the record's place, so the fields checked below must have come from the
    // file.
    GameState state = gameOnSecondFloor();
    load(state, "ORIG");  // completes to ORIG.sav, found without regard to case

    EXPECT_EQ(vcon::regionText(34, 4, 11), "* L O A D *");
    EXPECT_EQ(vcon::regionText(10, 6, 16), "Possible files:");
    EXPECT_EQ(vcon::regionText(12, 7, 8), "orig.sav");
    EXPECT_EQ(vcon::regionText(10, 15, 15), "Název souboru:");
    EXPECT_EQ(shownAt(25, 18, successText), successText);
    EXPECT_EQ(state.label, "Hriste");
    EXPECT_EQ(state.locationFile, "lokace10.tex");
    EXPECT_EQ(state.position, (Position{.row = 1, .column = 4, .floor = 10}));
    EXPECT_EQ(state.carried, (std::array<std::uint8_t, 12>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The first three stages are the ones the record sets to 2, 3 and 2, and the rest are at 1.
    EXPECT_EQ(state.world, (std::array<std::uint8_t, 19>{2, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.score, 15);
    EXPECT_EQ(state.shownLabel, "Chodba2_3");  // not part of a save
}

TEST_F(SavesTest, SavedGameLoadsBackAsItWas)
{
    if (!gridKnown()) GTEST_SKIP() << "the world's grid is not there yet";
    GameState saved = gameOnSecondFloor();
    save(saved, "hra");
    const Persistent expected = persistentOf(saved);

    GameState other;
    other.position = {.row = 4, .column = 1, .floor = 10};
    other.label = "Zastavka";
    // The shown label is not in the save, so it must be equal beforehand for the whole snapshots
    // to match. Position, label and file differ on purpose.
    other.shownLabel = "Chodba2_3";
    other.locationFile = "lokace10.tex";
    load(other, "hra");
    EXPECT_EQ(persistentOf(other), expected);
}

// Any key but N overwrites, as in the DOS game; Escape backs out (there it
// overwrote).
TEST_F(SavesTest, OnlyNAndEscapeRefuseToOverwrite)
{
    struct Case {
        std::string keys;
        char shown;
        bool overwrites;
    };
    const Case cases[] = {
        {"n", 'N', false},   {"N", 'N', false}, {"\x1b", '\x1b', false}, {"y", 'Y', true}, {"j", 'J', true},
        {"\r", '\r', true}, {" ", ' ', true},   {std::string("\0\x51", 2), '\0', true},  // Page Down
    };
    for (const Case& c : cases) {
        vcon::reset();
        console::start(CodePage::cp852);
        // Seven bytes against the 547 of a save: the size alone tells whether the file was
        // replaced.
        writeBytes("hra.sav", "earlier");
        GameState state = gameOnSecondFloor();
        vcon::typeLine("hra");
        vcon::typeKeys(c.keys);
        if (c.keys.size() == 1) vcon::typeKey(' ');  // an extended key's second code closes the dialog
        saveGame(state, state.label);

        const std::string question = "File hra.sav already exist. Overwrite ('N'-->No)? ";
        EXPECT_EQ(vcon::regionBytes(10, 10, static_cast<int>(question.size())), question) << int(c.keys[0]);
        // The answer is echoed behind the question, letters as capitals, and Escape as the
        // character of its own code.
        EXPECT_EQ(vcon::cell(10 + static_cast<int>(question.size()), 10).ch, static_cast<unsigned char>(c.shown));
        // No key may be left over: both the question and the closing wait took theirs.
        EXPECT_EQ(vcon::keysLeft(), 0u);
        EXPECT_EQ(fileBytes("hra.sav").size(), c.overwrites ? 547u : 7u) << int(c.keys[0]);
        EXPECT_EQ(shownAt(25, 15, successText), c.overwrites ? successText : cancelText);
    }
}

TEST_F(SavesTest, EmptyNameCancelsBothDialogs)
{
    GameState state = gameOnSecondFloor();
    // An abandoned dialog must leave the game untouched, so the snapshot is taken before the first
    // of the two.
    const Persistent before = persistentOf(state);
    console::showCursor();  // as the editor leaves it
    save(state, "");
    EXPECT_EQ(shownAt(25, 15, cancelText), cancelText);
    EXPECT_FALSE(vcon::cursorVisible()) << "the outcome is a page, shown without the cursor";
    console::showCursor();
    load(state, "");
    EXPECT_EQ(shownAt(25, 18, cancelText), cancelText);
    EXPECT_FALSE(vcon::cursorVisible());
    // The cancelled save has not created a file under an empty name either.
    EXPECT_TRUE(entriesOf(".").empty());
    EXPECT_EQ(persistentOf(state), before);
}

TEST_F(SavesTest, MissingFileSaysSoAndChangesNothing)
{
    GameState state = gameOnSecondFloor();
    const Persistent before = persistentOf(state);
    load(state, "nikde");
    EXPECT_EQ(shownAt(25, 18, notFoundText), notFoundText);
    // Row 20 is where a refused load gives its reason. A missing file has its whole message on row
    // 18 and leaves this row blank.
    EXPECT_EQ(insideFrame(20), "");
    EXPECT_EQ(persistentOf(state), before);
}

// Every record that does not describe a place of this game is refused and
// the game stays exactly as it was; the edge values that real saves hold
// load.
TEST_F(SavesTest, MalformedRecordsAreRefusedAndChangeNothing)
{
    if (!gridKnown()) GTEST_SKIP() << "the world's grid is not there yet";
    // Each change is applied to a copy of a good record, so a refused case differs from a loadable
    // one just in what it names.
    auto with = [](const std::function<void(std::string&)>& change) {
        std::string r = handMadeRecord();
        change(r);
        return r;
    };
    // Overwrites the length and the text but not the rest of the slot, where older characters stay
    // behind. A loader must go by the length byte.
    auto text = [](std::string& r, std::size_t at, std::string_view value) {
        r[at] = static_cast<char>(value.size());
        r.replace(at + 1, value.size(), value);
    };
    // Sets the label, position and file together, since these must agree with each other for a
    // record to load.
    auto place = [&](std::string_view label, int row, int column, int floor, std::string_view file) {
        return with([=](std::string& r) {
            text(r, 0, label);
            text(r, 256, file);
            r[512] = static_cast<char>(row);
            r[513] = static_cast<char>(column);
            r[514] = static_cast<char>(floor);
        });
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
    };
    // Most refused places have valid parts that do not fit together: "Union" is refused at the
    // cell of Zastavka, and "Beh" is refused there too but loads at row 1, column 4, floor 10. The
    // stage cases lie just outside the range at either end, such as 0 for the money and 4 for the
    // fanta. The cases at the end keep the check from becoming too strict: a lost walkman is 0, a
    // score may be 255, and file names match in any case.
    const Case cases[] = {
        {"empty file", "", false},
        {"one byte short", handMadeRecord().substr(0, 546), false},
        {"unknown file", place("Hriste", 1, 4, 10, "lokace4.tex"), false},
        {"story file", place("Hriste", 1, 4, 10, "story.tex"), false},
        {"path outside", place("Hriste", 1, 4, 10, "../lokace10.tex"), false},
        {"file of another floor", place("Hriste", 1, 4, 10, "lokace1.tex"), false},
        {"no such floor", place("Hriste", 1, 4, 4, "lokace10.tex"), false},
        {"empty label", place("", 1, 4, 10, "lokace10.tex"), false},
        {"label of no cell", place("Nikde", 1, 4, 10, "lokace10.tex"), false},
        {"label of another floor", place("Sklad", 4, 3, 10, "lokace10.tex"), false},
        {"Victory", place("Victory", 1, 4, 10, "lokace10.tex"), false},
        {"Beh off the street", place("Beh", 4, 3, 1, "lokace1.tex"), false},
        {"Beh away from the playground", place("Beh", 4, 1, 10, "lokace10.tex"), false},
        {"label of another cell", place("Union", 4, 1, 10, "lokace10.tex"), false},
        {"row 0", place("Hriste", 0, 4, 10, "lokace10.tex"), false},
        {"row 9", place("Hriste", 9, 4, 10, "lokace10.tex"), false},
        {"column 8", place("Hriste", 1, 8, 10, "lokace10.tex"), false},
        {"cell without a label", place("Hriste", 1, 1, 10, "lokace10.tex"), false},
        {"axe carried 2", with([](std::string& r) { r[515 + carried::axe] = 2; }), false},
        {"francium carried 255",
         with([](std::string& r) { r[515 + carried::francium] = static_cast<char>(255); }), false},
        {"money on the square 0", with([](std::string& r) { r[527 + world::moneyOnSquare] = 0; }), false},
        {"fanta in the shop 4", with([](std::string& r) { r[527 + world::fantaInShop] = 4; }), false},
        {"physics teacher 5", with([](std::string& r) { r[527 + world::physicsTeacher] = 5; }), false},
        {"walkman playback 6", with([](std::string& r) { r[527 + world::walkmanPlayback] = 6; }), false},
        {"Beh on the playground", place("Beh", 1, 4, 10, "lokace10.tex"), true},
        {"Salina", place("Salina", 5, 1, 10, "lokace10.tex"), true},
        {"floor 0", place("Sklad", 4, 3, 0, "lokace0.tex"), true},
        {"floor 2", place("Chodba1_7", 7, 7, 2, "lokace2.tex"), true},
        {"file in capitals", place("Hriste", 1, 4, 10, "LOKACE10.TEX"), true},
        {"file in mixed case", place("Sklad", 4, 3, 0, "Lokace0.Tex"), true},
        {"walkman lost", with([](std::string& r) { r[527 + 18] = 0; }), true},
        {"generator taken", with([](std::string& r) { r[527 + 15] = 4; }), true},
        {"score 255", with([](std::string& r) { r[546] = static_cast<char>(255); }), true},
    };
    for (const Case& c : cases) {
        // The page's upload asks the same question before it stores a file.
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        // The check on bare bytes and the load dialog must agree on every case, so both are held
        // to the same flag.
        EXPECT_EQ(recordTrouble({bytes, c.bytes.size()}).empty(), c.loads) << c.what;
        vcon::reset();
        console::start(CodePage::cp852);
        writeBytes("f.sav", c.bytes);
        // Begins in a place that none of the loadable records describes, so a load that succeeds
        // has to change the snapshot.
        GameState state = gameOnSecondFloor();
        const Persistent before = persistentOf(state);
        load(state, "f");
        if (c.loads) {
            EXPECT_EQ(shownAt(25, 18, successText), successText) << c.what;
            EXPECT_NE(persistentOf(state), before) << c.what;
            // The game goes on with the floor's own spelling, which the area
            // rules are chosen by.
            EXPECT_EQ(state.locationFile, floorFile(state.position.floor)) << c.what;
        } else {
            EXPECT_EQ(shownAt(25, 18, loadFailed), loadFailed) << c.what;
            // The wording of the reason is left open here, but there must be one.
            EXPECT_NE(insideFrame(20), "") << c.what << ": no reason given";
            EXPECT_EQ(shownAt(10, 21, "Ve hře se nic nezměnilo, hraje se dál."), "Ve hře se nic nezměnilo, hraje se dál.") << c.what;
            EXPECT_EQ(persistentOf(state), before) << c.what;
        }
    }
}

// Each refusal names its cause: a pipe or a device is no short file, and
// a save is only ever looked for in the game's folder.
TEST_F(SavesTest, UnreadableThingsUnderTheNameAreRefused)
{
    fs::create_directory("adresar.sav");
    ASSERT_EQ(::mkfifo("roura.sav", 0644), 0);  // would hang a blocking open
    // The link leads to a device that yields bytes without end, so its content could pass for a
    // file that is long enough.
    fs::create_symlink("/dev/zero", "nuly.sav");
    const std::string notAFile = "Pod tímhle jménem je roura nebo zařízení, žádný soubor.";
    const std::string outside = "Lomítka a dvě tečky nech doma: hry bydlí jen tady, ty tuláku.";
    // The last three names are refused for how they are written, the first three for what lies
    // under them. "../adresar" is turned away as a path and not looked up in the folder above.
    const std::pair<std::string_view, std::string> cases[] = {
        {"adresar", "Tohle jméno patří adresáři, ne souboru, ty popleto."},
        {"roura", notAFile},
        {"nuly", notAFile},
        {"/dev/zero", outside},
        {"../adresar", outside},
        {".x", "Před tečku patří jméno, samotná přípona nestačí, ty mudrlante."},
    };
    for (const auto& [name, reason] : cases) {
        vcon::reset();
        console::start(CodePage::cp852);
        GameState state = gameOnSecondFloor();
        const Persistent before = persistentOf(state);
        load(state, name);
        EXPECT_EQ(shownAt(25, 18, loadFailed), loadFailed) << name;
        EXPECT_EQ(shownAt(10, 20, reason), reason) << name;
        EXPECT_EQ(persistentOf(state), before) << name;
    }
}

TEST_F(SavesTest, ListingShowsSaveFilesSortedByName)
{
    // Three of these names are saves, whatever the case of the extension. ".sav" and ".x.sav"
    // begin with a dot, "savsav" has no dot and "x.txt" another extension, so they must not be
    // listed.
    for (const char* name : {"a.sav", "B.SAV", "c.Sav", "x.txt", "savsav", ".sav", ".x.sav"}) writeBytes(name, "x");
    fs::create_directory("dir.sav");
    for (int i = 0; i < 28; ++i) writeBytes("f" + std::to_string(i) + ".sav", "x");
    const std::vector<fsys::DirEntry> entries = listedEntries();
    // Three files, the directory and 28 numbered saves. The directory counts because it takes a
    // slot.
    ASSERT_EQ(entries.size(), 32u);

    GameState state = gameOnSecondFloor();
    load(state, "");
    const std::string screen = vcon::screenText();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        // There are 30 slots and 32 entries. In byte order "f8.sav" and "f9.sav" come last, behind
        // "f27.sav", and these two are left out.
        if (i >= 30) {
            EXPECT_EQ(screen.find(name), std::string::npos) << name << " is past the 30th slot";
            continue;
        }
        // In the last column even short names are cut: entry 24, "f27.sav", is shown as "f27»".
        const Slot slot = slotOf(i);
        const std::string shown = vcon::regionText(slot.column, slot.row, slot.room);
        if (entries[i].isDirectory)
            EXPECT_EQ(shown, "") << "slot " << i << " of the directory stays blank";
        else
            EXPECT_EQ(shown, fitted(name, slot.room)) << "slot " << i;
    }
    EXPECT_EQ(screen.find("x.txt"), std::string::npos);
    EXPECT_EQ(screen.find("savsav"), std::string::npos);
    // One cell of the first name stands for the colour of the listing.
    EXPECT_EQ(vcon::cell(12, 7).foreground, 3);
}

// Names of every length: each keeps to its slot, a blank column before the
// next one and the frame stay, and a cut name ends in "»".
TEST_F(SavesTest, ListingCutsLongNamesAtTheirSlots)
{
    // Shorter than a slot, exactly its 14 cells, one too many, and the longest the dialog takes
    // with ".sav" added.
    const std::size_t lengths[] = {7, 14, 15, 126 + 4};
    for (int i = 0; i < 30; ++i) {
        // The number makes each stem unique, as the letters start again at "a" after 26 files. A
        // stem has at most 3 characters, so even a name of 7 leaves no negative count of "x": 7 -
        // 3 - 4 = 0.
        const std::string stem = static_cast<char>('a' + i % 26) + std::to_string(i);
        const std::size_t length = lengths[i % 4];
        writeBytes(stem + std::string(length - stem.size() - 4, 'x') + ".sav", "x");
    }
    const std::vector<fsys::DirEntry> entries = listedEntries();
    ASSERT_EQ(entries.size(), 30u);
    GameState state = gameOnSecondFloor();
    load(state, "");

    int cut = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Slot slot = slotOf(i);
        const std::string expected = fitted(entries[i].name, slot.room);
        EXPECT_EQ(vcon::regionText(slot.column, slot.row, slot.room), expected) << "slot " << i;
        // Fourteen names are longer than 14 cells. Four shorter ones fall into the fifth column
        // and are cut as well, which makes 18.
        if (expected != entries[i].name) ++cut;
        // The cell behind the slot: the blank before the next column, or the frame.
        EXPECT_EQ(vcon::regionText(slot.column + slot.room, slot.row, 1), slot.column == 72 ? "║" : "") << i;
    }
    EXPECT_GE(cut, 15) << "the long names, and all of the fifth column";
    EXPECT_EQ(vcon::regionText(5, 13, 71), "") << "30 files fit";
}

// Past the thirtieth slot a line says how many files did not fit; they
// still load by name.
TEST_F(SavesTest, ListingSaysHowManyFilesDidNotFit)
{
    if (!gridKnown()) GTEST_SKIP() << "the world's grid is not there yet";
    struct Case {
        int files;
        bool directory;
        std::string line;  // with N for the number
    };
    // One, three and twelve files left over, since the form of the Czech sentence changes with the
    // number. In the last case 41 files and the directory make 42 entries, and the directory,
    // first by name, takes one of the 30 slots.
    const Case cases[] = {
        {30, false, ""},
        {31, false, "Jeden soubor se nevešel, ty křečku; jméno napiš sám."},
        {33, false, "Další N soubory se nevešly, ty křečku; jméno napiš sám."},
        {41, true, "Dalších N souborů se nevešlo, ty křečku; jméno napiš sám."},
    };
    for (const Case& c : cases) {
        // A directory for each case, so the files of the case before are not counted again.
        const test::ScratchDirectory scratch;
        vcon::reset();
        console::start(CodePage::cp852);
        for (int i = 0; i < c.files; ++i) writeBytes("hra" + std::to_string(i) + ".sav", handMadeRecord());
        if (c.directory) fs::create_directory("adresar.sav");  // takes a slot, is not counted
        const std::vector<fsys::DirEntry> entries = listedEntries();
        std::size_t unlisted = 0;
        std::string firstUnlisted;
        // The directory test comes first, so a directory is not counted. The first file past the
        // slots is remembered as the one to load by name.
        for (std::size_t i = 30; i < entries.size(); ++i)
            if (!entries[i].isDirectory && unlisted++ == 0) firstUnlisted = entries[i].name;

        GameState state = gameOnSecondFloor();
        // The name without ".sav", which the dialog adds itself. With 31 files it is "hra9", last
        // in byte order. When everything fits, the name is empty and the dialog is cancelled after
        // listing.
        const std::string typed = firstUnlisted.empty() ? "" : firstUnlisted.substr(0, firstUnlisted.size() - 4);
        load(state, typed);
        std::string line = c.line;
        // Just the plural lines have a capital N to replace; the others are compared as they
        // stand.
        if (const auto n = line.find('N'); n != std::string::npos) line.replace(n, 1, std::to_string(unlisted));
        EXPECT_EQ(vcon::regionText(10, 13, 66), line) << c.files;
        if (!typed.empty()) {
            // The file is missing from the listing and loads even so: the lookup by name does not
            // depend on the 30 slots.
            EXPECT_EQ(vcon::screenText().find(typed + ".sav"), std::string::npos) << typed << " is not listed";
            EXPECT_EQ(shownAt(25, 18, successText), successText) << typed << " loads all the same";
        }
    }
}

TEST_F(SavesTest, EmptyDirectoryGivesAnEmptyListing)
{
    GameState state = gameOnSecondFloor();
    load(state, "");
    // Rows 7 to 12 are the six rows of slots. The prompt below keeps its place with nothing
    // listed.
    for (int row = 7; row <= 12; ++row) EXPECT_EQ(vcon::regionText(5, row, 71), "") << row;
    EXPECT_EQ(vcon::regionText(10, 15, 15), "Název souboru:");
}

// A save that cannot be written says why, keeps the earlier file of that
// name, leaves no temporary file, and the game goes on.
struct FailedSave {
    // Names the case in failure messages and takes no part in the comparison.
    const char* what;
    std::string typed;
    std::string reason;
};

// A failed save shows its headline on row 15, the cause on row 17 and the promise that nothing was
// lost on row 18. No key may remain, so the caller must queue just what the dialog asks for.
void expectFailedSave(const FailedSave& c)
{
    EXPECT_EQ(shownAt(25, 15, saveFailed), saveFailed) << c.what;
    EXPECT_EQ(shownAt(10, 17, c.reason), c.reason) << c.what;
    EXPECT_EQ(shownAt(10, 18, "Nic se neztratilo a hraje se dál, ty nešiko."), "Nic se neztratilo a hraje se dál, ty nešiko.") << c.what;
    EXPECT_EQ(vcon::keysLeft(), 0u) << c.what;
}

TEST_F(SavesTest, FailedSavesSayWhyAndTheGameGoesOn)
{
    fs::create_directory("hra.sav");
    // Made read-only next. Mode 0444 stops neither root nor a rename over the file, so the refusal
    // expected below cannot be left to the final write.
    writeBytes("stara.sav", "earlier");
    ::chmod("stara.sav", 0444);
    ASSERT_EQ(::mkfifo("roura.sav", 0644), 0);
    // A write to this device would succeed and the game would be gone, so it has to be refused
    // beforehand.
    fs::create_symlink("/dev/null", "nic.sav");
    const std::string outside = "Lomítka a dvě tečky nech doma: hry bydlí jen tady, ty tuláku.";
    const std::string hidden = "Před tečku patří jméno, samotná přípona nestačí, ty mudrlante.";
    // Names that are wrong in themselves come with those that meet something in the folder. ".."
    // and "../x" count as leaving the folder, while ".x" and "." are names with nothing before the
    // dot. The question mark has a reason of its own, apart from the star, because the listing
    // shows it in place of letters.
    const FailedSave cases[] = {
        {"a folder", "nikde\\hra", outside},
        {"the root", "/", outside},
        {"an absolute path", "/sys/hra", outside},
        {"the folder above", "../x", outside},
        {"the folder above, DOS style", "..\\hra", outside},
        {"two dots alone", "..", outside},
        {"a dot first", ".x", hidden},
        {"a dot alone", ".", hidden},
        {"name of a directory", "hra", "Tohle jméno patří adresáři, ne souboru, ty popleto."},
        {"read-only file", "stara", "Ten soubor je jen pro čtení, přepsat ho nesmíš."},
        {"a pipe", "roura", "Pod tímhle jménem je roura nebo zařízení, žádný soubor."},
        {"a device", "nic", "Pod tímhle jménem je roura nebo zařízení, žádný soubor."},
        {"star in the name", "h*a", "Tohle není pořádné jméno souboru, ty analfabete."},
        {"frame in the name", std::string("hr\xC9\xCD"), "Rámečky a jiné klikyháky do jména souboru nepatří, ty malíři."},
        {"glyph in the name", "h\x01" "a", "Rámečky a jiné klikyháky do jména souboru nepatří, ty malíři."},
        {"tab in the name", "h\ta", "Rámečky a jiné klikyháky do jména souboru nepatří, ty malíři."},
        {"soft hyphen", "h\xF0" "a", "Rámečky a jiné klikyháky do jména souboru nepatří, ty malíři."},
        {"stand-in of the listing", "??????", "Otazník do jména nepatří, ve výpisu jen zastupuje cizí písmeno."},
    };
    for (const FailedSave& c : cases) {
        vcon::reset();
        console::start(CodePage::cp852);
        GameState state = gameOnSecondFloor();
        const Persistent before = persistentOf(state);
        save(state, c.typed);
        expectFailedSave(c);
        // "hra" and "stara" do exist, but the refusal comes before the question. If it were asked,
        // it would use up the key meant for closing the dialog.
        EXPECT_EQ(insideFrame(10), "") << c.what << ": no overwrite question";
        EXPECT_EQ(persistentOf(state), before);
    }
    EXPECT_EQ(fileBytes("stara.sav"), "earlier");
    // Exactly the four entries made above: no new save and no temporary file remains.
    EXPECT_EQ(entriesOf("."), (std::set<std::string>{"hra.sav", "stara.sav", "roura.sav", "nic.sav"}));
}

// A name with Czech letters is saved under its UTF-8 spelling and found
// again from the letters typed, in either case; the listing shows it.
TEST_F(SavesTest, CzechNamesSaveAndLoadUnderTheirUtf8Names)
{
    if (!gridKnown()) GTEST_SKIP() << "the world's grid is not there yet";
    GameState saved = gameOnSecondFloor();
    save(saved, "záloha"_cp);
    EXPECT_EQ(shownAt(25, 15, successText), successText);
    EXPECT_EQ(entriesOf("."), std::set<std::string>{"záloha.sav"});
    EXPECT_EQ(fileBytes("záloha.sav").size(), 547u);
    writeBytes("čau.sav", handMadeRecord());  // made outside the game

    // The label tells which file was read: the saved game stands at Chodba2_3 and the hand-made
    // record at Hriste.
    const std::pair<std::string_view, std::string_view> loads[] = {
        {"záloha"_cp, "Chodba2_3"}, {"ZÁLOHA"_cp, "Chodba2_3"}, {"čau"_cp, "Hriste"}, {"ČAU.sav"_cp, "Hriste"}};
    for (const auto& [typed, label] : loads) {
        vcon::reset();
        console::start(CodePage::cp852);
        GameState state;
        // A label that neither file holds, so a load that did nothing would be noticed.
        state.label = "Zastavka";
        load(state, typed);
        EXPECT_EQ(shownAt(25, 18, successText), successText) << vcon::utf8(typed);
        EXPECT_EQ(state.label, label) << vcon::utf8(typed);
        // Collected into a set because the order of the two names is not in question here.
        std::set<std::string> listed;
        for (int row = 7; row <= 8; ++row) listed.insert(vcon::regionText(12, row, 14));
        EXPECT_EQ(listed, (std::set<std::string>{"záloha.sav", "čau.sav"}));
    }

    // The same name in capitals is the same file: asked about, replaced.
    vcon::reset();
    console::start(CodePage::cp852);
    saved = gameOnSecondFloor();
    // The "a" answers the overwrite question; any key but N and Escape would do.
    save(saved, "ČAU"_cp, "a");
    // The question repeats the name as typed, in capitals, while the file on the disk keeps its
    // own spelling.
    EXPECT_EQ(vcon::regionText(10, 10, 27), "File ČAU.sav already exist.");
    EXPECT_EQ(shownAt(25, 15, successText), successText);
    EXPECT_EQ(entriesOf("."), (std::set<std::string>{"záloha.sav", "čau.sav"}));
    // Both files now hold the same state, so equal bytes prove that the hand-made record was
    // replaced.
    EXPECT_EQ(fileBytes("čau.sav"), fileBytes("záloha.sav"));
}

// What the host may hold but the code page cannot show is listed as "?",
// and a "?" typed finds nothing and writes nothing.
TEST_F(SavesTest, HostNamesTheCodePageCannotShowAreListedWithStandIns)
{
    // One mark stands for each letter that cannot be shown and for each byte that is not UTF-8, so
    // the six Cyrillic letters give six and the two stray bytes two. Backslash and tab are
    // replaced as well. The last name is there for contrast: code page 852 has its letter.
    for (const char* name : {"привет.sav", "\xFF\xFE.sav", "╔═╗.sav", "a\\b.sav", "tab\t.sav", "ŕ.sav"})
        writeBytes(name, handMadeRecord());
    const std::set<std::string> before = entriesOf(".");
    GameState state = gameOnSecondFloor();
    const Persistent unchanged = persistentOf(state);
    load(state, "");
    std::set<std::string> listed;
    // Six files fill the six rows of the first column exactly.
    for (int row = 7; row <= 12; ++row) listed.insert(vcon::regionText(12, row, 14));
    EXPECT_EQ(listed, (std::set<std::string>{"??????.sav", "??.sav", "???.sav", "a?b.sav", "tab?.sav", "ŕ.sav"}));

    const std::string reason = "Otazník do jména nepatří, ve výpisu jen zastupuje cizí písmeno.";
    // Each of these is what the listing shows for an existing file, so a user could well type it.
    // It must be taken neither as a pattern nor as a new name.
    for (std::string_view typed : {"??????", "??", "a?b"}) {
        vcon::reset();
        console::start(CodePage::cp852);
        load(state, typed);
        EXPECT_EQ(shownAt(25, 18, loadFailed), loadFailed) << typed;
        EXPECT_EQ(shownAt(10, 20, reason), reason) << typed;
        EXPECT_EQ(persistentOf(state), unchanged) << typed;
        vcon::reset();
        console::start(CodePage::cp852);
        save(state, typed);
        expectFailedSave({"stand-in", std::string(typed), reason});
    }
    EXPECT_EQ(entriesOf("."), before);
}

// The dialog takes 126 characters; the host takes 255 bytes a name, and a
// Czech letter is two of them.
TEST_F(SavesTest, NameLengthCountsTheHostsBytes)
{
    // The byte 0x9F is one character in the dialog and two bytes in the file name: 125 of them and
    // ".sav" make 254. One "x" more reaches 255, and 126 of them go past it, although the dialog
    // accepts them.
    const std::pair<std::string, bool> cases[] = {
        {std::string(126, 'x'), true},                     // 130 bytes with ".sav"
        {std::string(125, '\x9F'), true},                  // 254 bytes
        {std::string(125, '\x9F') + "x", true},            // 255 bytes, the most there is
        {std::string(126, '\x9F'), false},                 // 256 bytes
    };
    for (const auto& [typed, fits] : cases) {
        vcon::reset();
        console::start(CodePage::cp852);
        GameState state = gameOnSecondFloor();
        save(state, typed);
        if (fits)
            EXPECT_EQ(shownAt(25, 15, successText), successText) << typed.size();
        else
            expectFailedSave({"too long", typed, "Tohle jméno je dlouhé jak týden před výplatou, zkrať ho."});
    }
    // The three names that fit are all different, so each must have left its own file.
    EXPECT_EQ(entriesOf(".").size(), 3u) << "three saves";
}

TEST_F(SavesTest, FileTooLargeForTheDiskKeepsTheEarlierSave)
{
    GameState state = gameOnSecondFloor();
    save(state, "hra");
    const std::string earlier = fileBytes("hra.sav");
    ASSERT_EQ(earlier.size(), 547u);

    // The temporary file may not grow past 100 bytes: its write fails half way.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the game can report.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers just the soft limit. The hard one stays, as a process without privileges could not
    // raise it again.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    vcon::reset();
    console::start(CodePage::cp852);
    // A changed score makes the new record differ from the old one, so an overwritten file cannot
    // pass for the kept one.
    state.score = 7;
    save(state, "hra", "y");
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);

    // By now the limit and the signal handling are restored. They hold for the whole process and
    // would also affect what the test run itself writes.
    expectFailedSave({"file too large", "hra", "Disk je plný až po okraj, tvoje hra se tam nevejde."});
    EXPECT_EQ(fileBytes("hra.sav"), earlier);
    EXPECT_EQ(entriesOf("."), std::set<std::string>{"hra.sav"});
}

TEST_F(SavesTest, FullDiskKeepsTheEarlierSave)
{
    // One page of room: the earlier save fits, its replacement does not.
    if (!mountScratch("plny", "size=4k")) GTEST_SKIP() << "no private tmpfs here";
    fs::current_path("plny");  // the game's folder on that disk
    GameState state = gameOnSecondFloor();
    save(state, "hra");
    // The first save must succeed here, or there would be nothing to keep and the disk would be
    // full for another reason.
    ASSERT_EQ(shownAt(25, 15, successText), successText);
    const std::string earlier = fileBytes("hra.sav");

    vcon::reset();
    console::start(CodePage::cp852);
    state.score = 7;
    // The "y" allows the overwrite, so the failure comes from the writing itself, when old and new
    // would need room side by side.
    save(state, "hra", "y");
    expectFailedSave({"full disk", "hra", "Disk je plný až po okraj, tvoje hra se tam nevejde."});
    EXPECT_EQ(fileBytes("hra.sav"), earlier);
    EXPECT_EQ(entriesOf("."), std::set<std::string>{"hra.sav"});
    // Leaves the mount before TearDown() detaches it.
    fs::current_path("..");
}

TEST_F(SavesTest, ReadOnlyDiskKeepsTheEarlierSave)
{
    // Room for many saves, so a failure here cannot come from a full disk.
    if (!mountScratch("ro", "size=64k")) GTEST_SKIP() << "no private tmpfs here";
    fs::current_path("ro");
    GameState state = gameOnSecondFloor();
    save(state, "hra");
    const std::string earlier = fileBytes("hra.sav");
    ASSERT_EQ(earlier.size(), 547u);
    // The earlier save had to be written first; from here on the same mount refuses every change.
    ASSERT_EQ(::mount("tmpfs", ".", "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);

    state.score = 7;
    // One name exists and one is new. No answer is queued for "hra", so the refusal must come
    // before the overwrite question.
    for (std::string_view name : {"hra", "nova"}) {
        vcon::reset();
        console::start(CodePage::cp852);
        save(state, name);
        expectFailedSave({"read-only disk", std::string(name), "Disk je jen pro čtení, na ten nic nenačmáráš."});
    }
    EXPECT_EQ(fileBytes("hra.sav"), earlier);
    EXPECT_EQ(entriesOf("."), std::set<std::string>{"hra.sav"});
    fs::current_path("..");
}

TEST_F(SavesTest, ReplacedSaveKeepsItsPlaceAndMode)
{
    // Spelled differently from the name typed below, and given mode 0640 next, which a newly
    // created file would not commonly get.
    writeBytes("Hra.SAV", "earlier");
    ::chmod("Hra.SAV", 0640);
    GameState state = gameOnSecondFloor();
    save(state, "hra", "a");
    // The one entry has the old spelling: the new content went under the name found in the folder,
    // and no second "hra.sav" appeared beside it.
    EXPECT_EQ(entriesOf("."), std::set<std::string>{"Hra.SAV"});
    EXPECT_EQ(fileBytes("Hra.SAV").size(), 547u);
    struct stat st {};
    ASSERT_EQ(::stat("Hra.SAV", &st), 0);
    // The mask removes the file type from st_mode and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace qxb
