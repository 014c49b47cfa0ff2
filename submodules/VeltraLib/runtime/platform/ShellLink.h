#pragma once

// Shell link files (".lnk") in the published Shell Link binary format, read
// and written by our own code so that the library's links made here resolve
// on Windows and links made there resolve here.
//
// Only the three fields the library uses are carried: the target path (in
// the LinkInfo's local base path, and on reading also the environment
// variable block or a network share), the working directory and the
// description (the StringData's NAME and WORKING_DIR). Text that is valid
// UTF-8 is written as UTF-16; a field that is not (a raw disk name) makes the
// whole link an ANSI one whose bytes are kept as they are, so no disk path is
// ever re-encoded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik::platform {

struct ShellLink {
    std::string target;
    std::string workingDirectory;
    std::string description;
};

// Link files larger than this are not links the library reads.
inline constexpr size_t MAX_SHELL_LINK_SIZE = 1 << 20;

// Parses a link file's bytes; false for anything that is not a well-formed
// shell link (the fields are then empty). A link without a target parses.
bool parseShellLink(const uint8_t* data, size_t size, ShellLink& link);

// The bytes of a link file holding the three fields.
std::string encodeShellLink(const ShellLink& link);

// Reads and parses the file at path (symbolic links followed, as for any
// file the caller names).
bool readShellLink(std::string_view path, ShellLink& link);

// Writes the link file, replacing a file or link of that name itself.
bool writeShellLink(std::string_view path, const ShellLink& link);

}  // namespace orvik::platform
