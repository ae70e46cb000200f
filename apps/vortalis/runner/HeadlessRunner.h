#pragma once
// `vortalis --headless`: the game without a window, played by a script of runner commands (or
// the built-in demo), printing everything observable as JSON lines on standard output.

class HeadlessRunner {
public:
    // Parses the options, starts the game and plays the script. The exit status: 0 every
    // command held, 1 a command or expectation failed, 2 malformed options or script.
    static int main(int argc, char** argv);
};
