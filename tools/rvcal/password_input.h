#pragma once

// Where rvcal publish gets the server password: the first line of a file only the owner can
// read, or a terminal with echo off. The password is never written anywhere.

#include <string>

namespace rvcal {

// The first line of path (without its line end). std::runtime_error (exit 1) when the file
// cannot be read, or when its group or others may read it.
std::string PasswordFromFile(const std::string& path);

// Asks on the terminal with echo off; std::runtime_error when standard input is no terminal.
std::string PasswordFromTerminal(const std::string& user);

}  // namespace rvcal
