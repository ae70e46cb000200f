#pragma once
// The built-in demo: the floor walkthroughs played one after another in one game, reported as
// one readable line per floor and a closing summary, or as the runner's JSON stream with a
// progress line before each floor.

#include <cstdio>
#include <string>
#include <vector>

class ScriptRunner;

class RunnerDemo {
public:
    struct Walkthrough {
        int floor;
        std::string path;
    };

    // The walkthrough scripts under a folder ("floor_NN*.txt", at any depth), in floor order;
    // a floor with several scripts keeps them in path order.
    static std::vector<Walkthrough> find(const std::string& folder);
    static std::string defaultFolder(); // where the built game's walkthroughs are
    // The exit status, as for a script. With readable, the lines for people go there (and the
    // runner's events should print nowhere); without, a progress event precedes each floor.
    static int play(ScriptRunner& runner, const std::string& folder, std::FILE* readable);
};
