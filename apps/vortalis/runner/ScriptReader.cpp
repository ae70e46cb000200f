#include "ScriptReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

ScriptReader::Read ScriptReader::nextLine(std::istream& in, std::string& line, std::string& problem)
{
    // A file stream throws when the system read under it fails; standard input only marks
    // its FILE in error. Either is a script that cannot be read, never its end.
    try {
        return readLine(in, line, problem);
    } catch (const std::ios_base::failure&) {
        problem = "the input cannot be read";
        return Read::FAILED;
    }
}

ScriptReader::Read ScriptReader::readLine(std::istream& in, std::string& line, std::string& problem)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            if (!buffer || in.bad() || (&in == &std::cin && std::ferror(stdin))) {
                problem = "the input cannot be read";
                return Read::FAILED;
            }
            in.setstate(std::ios::eofbit);
            return line.empty() ? Read::END : Read::LINE;
        }
        if (c == '\n')
            return Read::LINE;
        if (line.size() >= maxLineBytes) {
            problem = "a line is longer than " + std::to_string(maxLineBytes) + " bytes";
            return Read::FAILED;
        }
        line += static_cast<char>(c);
    }
}

bool ScriptReader::readFile(const std::string& path, std::vector<std::string>& lines, std::string& problem)
{
    std::error_code failed;
    if (std::filesystem::is_directory(path, failed)) {
        problem = "it is a folder";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = "it cannot be opened";
        return false;
    }
    lines.clear();
    std::size_t bytes = 0;
    std::string line;
    for (;;) {
        const Read read = nextLine(file, line, problem);
        if (read == Read::END)
            return true;
        if (read == Read::FAILED)
            return false;
        bytes += line.size() + 1;
        if (bytes > maxScriptBytes) {
            problem = "it is longer than " + std::to_string(maxScriptBytes) + " bytes";
            return false;
        }
        lines.push_back(line);
    }
}

std::string ScriptReader::printable(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}
