#pragma once

// Disk paths of this system: the separator, joining and splitting, the
// lexical absolute form and environment expansion. Every join or split of a
// disk path in the library goes through here, so a Windows build swaps this
// file for one that speaks backslashes and drive letters.
//
// Paths are the system's raw bytes; nothing here re-encodes them.

#include <climits>
#include <string>
#include <string_view>

namespace orvik::platform {

inline constexpr char separator = '/';

// The longest name of one entry this system's file systems hold, in bytes.
inline constexpr size_t longestName = NAME_MAX;

// base, one separator, name (no second separator when base already ends
// with one). An empty base gives name unchanged.
std::string join(std::string_view base, std::string_view name);

// Index of the last separator, ignoring one in the last position;
// std::string_view::npos when there is none.
size_t lastSeparator(std::string_view path);

// The path up to its last separator (lastSeparator), and the part after it
// without a trailing separator. Without a separator: "" and the whole path.
std::string_view parent(std::string_view path);
std::string_view leaf(std::string_view path);

bool isAbsolute(std::string_view path);

// The current directory; "" when it cannot be read.
std::string currentDirectory();

// The absolute, normal form of path: relative to the current directory,
// separators collapsed, "." and ".." removed (".." above the root stays at
// the root), no trailing separator but for the root itself. Lexical: the
// path need not exist and symbolic links are not followed. "" when a
// relative path meets an unreadable current directory.
std::string absolute(std::string_view path);

// The start of a name that `suffixBytes` more bytes follow (a temporary's
// mark): `stem` whole when the whole name fits in longestName, else cut on a
// UTF-8 character boundary and ended with "~" and a digest of the whole
// stem, so that two long names sharing their start still differ. The same
// stem and suffix size always give the same start.
std::string nameStem(std::string_view stem, size_t suffixBytes);

// "%NAME%" replaced by the variable's value when NAME is set; anything else,
// an unset name or a lone "%" included, is kept as it stands.
std::string expandEnvironment(std::string_view path);

}  // namespace orvik::platform
