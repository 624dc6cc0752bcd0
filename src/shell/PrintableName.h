#pragma once

#include <cstddef>
#include <string>

// The longest name a message repeats: longer ones lose their middle.
constexpr size_t kMaxPrintedName = 200;

// A file name or an argument as a message may print it: whatever it holds,
// one line that changes nothing on the terminal. Control characters (C0, DEL
// and C1) and bytes that are no UTF-8 become escapes ("\n", "\e", "\x9b"), a
// backslash is doubled, and a name longer than `limit` keeps its start and
// end around "...". Readable UTF-8 stays as it is.
std::string printableName(const std::string &name, size_t limit = kMaxPrintedName);
