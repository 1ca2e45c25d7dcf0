// The installer: picks the edition, makes the target directory, copies the
// game and its data files, and converts the data files for the universal
// edition.
#pragma once

#include <string>
#include <string_view>

#include "textfiles/codec.h"

namespace qxb::installer {

// The whole installer, from the edition screen to the closing screen.
// Gives the exit code: 0, or 1 when a copy failed.
int installMain();

// Turns the encoded text file `source` into the universal edition's form in
// `target`: every character transliterated and encoded afresh, line ends
// kept, a progress dot for every fifth line end. Both names are DOS names.
// A file that cannot be read or written ends the program with the run-time
// error report.
// The noise of the new words comes from the clock, as the installer's always
// did; the build's own run passes a generator of its own instead, so the
// same files give the same converted files.
void convertTextFile(std::string_view source, std::string_view target);
void convertTextFile(std::string_view source, std::string_view target, NoiseGenerator& noise);

// The host path of a DOS target directory or file name: "\" and "/" both
// separate levels; a drive prefix such as "C:" stands for the user's home
// directory; a path that starts with a separator is absolute; anything else
// lies below the current directory.
std::string hostTargetPath(std::string_view dosPath);

// Makes every missing level of the DOS directory `targetDir`, outermost
// first. A drive root or the file system root is never made. A level that
// cannot be made ends the program with the run-time error report.
void makeTargetDirectories(std::string_view targetDir);

// Copies `source` (a file of the current directory, matched without regard
// to case) to the host file `target`, replacing it and keeping the run
// permission. Gives false with a reason in `reason` when it fails.
bool copyFile(std::string_view source, const std::string& target, std::string& reason);

}  // namespace qxb::installer
