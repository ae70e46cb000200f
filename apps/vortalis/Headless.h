#pragma once
// The windowless mode of vortalis.

int runHeadless(int argc, char** argv);   // runs the game without a window; the exit status
