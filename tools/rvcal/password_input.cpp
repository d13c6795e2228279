/*
 * Gets the publish password from one of two sources. PasswordFromFile opens the file once, judges
 * its permissions on that open descriptor, reads only until a newline has arrived and returns the
 * first line without its line end. PasswordFromTerminal turns echo off around a single line read
 * and then puts the saved terminal settings back.
 */
#include "password_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace rvcal {

std::string PasswordFromFile(const std::string& path)
{
    // The mode is judged on the file that is read, not on a name that could change between.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // errno is saved before close, so the message reports the open or fstat failure and not
    // anything close might set.
    if (fd < 0 || fstat(fd, &info) != 0) {
        const int error = errno;
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("kan ikke lese passordfila " + path + ": " + std::strerror(error));
    }
    // Any group or other read bit refuses the file: mode 0640 fails, while 0600 passes.
    if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0) {
        close(fd);
        throw std::runtime_error("passordfila " + path +
                                 " kan leses av andre enn eieren; gjør den privat (chmod 600)");
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // Reading stops once a newline is in the text, so the rest of the file is never read. got
    // keeps the last result: 0 at end of file, negative on error.
    while (text.find('\n') == std::string::npos && (got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    const int error = errno;
    close(fd);
    if (got < 0)
        throw std::runtime_error("kan ikke lese passordfila " + path + ": " + std::strerror(error));
    // With no newline, find gives npos and the whole text stays; an empty file gives an empty
    // password.
    text = text.substr(0, text.find('\n'));
    // Drops the carriage return of a CRLF line end.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

std::string PasswordFromTerminal(const std::string& user)
{
    if (!isatty(STDIN_FILENO))
        throw std::runtime_error(
            "passord mangler: bruk --password-file, eller kjør på en terminal");
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    std::fprintf(stderr, "Passord for %s: ", user.c_str());
    std::fflush(stderr);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::string line;
    std::getline(std::cin, line);
    // Restored before the newline is printed, because the user's Enter was not echoed.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fprintf(stderr, "\n");
    return line;
}

}  // namespace rvcal
