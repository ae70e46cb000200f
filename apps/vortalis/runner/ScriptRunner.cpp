#include "ScriptRunner.h"

#include "RunnerProbe.h"
#include "ScriptCommands.h"
#include "ScriptLine.h"
#include "ScriptReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

ScriptResult ScriptResult::fail(std::string what, engine::Value got)
{
    return {Outcome::FAILED, std::move(what), std::move(got)};
}

ScriptResult ScriptResult::malformed(std::string what)
{
    return {Outcome::MALFORMED, std::move(what), engine::Value()};
}

ScriptResult ScriptResult::quit()
{
    return {Outcome::QUIT, std::string(), engine::Value()};
}

std::string ScriptRunner::check(const std::string& text)
{
    ScriptWords words;
    std::string error;
    if (!ScriptLine::split(text, words, error))
        return error;
    if (words.empty())
        return std::string();
    const ScriptCommand* command = ScriptCommands::find(words.front());
    if (!command) {
        const std::string meant = ScriptCommands::nearest(words.front());
        return "unknown command " + words.front() + (meant.empty() ? "" : ", did you mean " + meant + "?");
    }
    const std::string problem = command->check(ScriptWords(words.begin() + 1, words.end()));
    return problem.empty() ? problem : words.front() + ": " + problem;
}

int ScriptRunner::statusOf(ScriptResult::Outcome outcome)
{
    switch (outcome) {
    case ScriptResult::Outcome::FAILED: return 1;
    case ScriptResult::Outcome::MALFORMED: return 2;
    default: return 0;
    }
}

int ScriptRunner::firstMalformed(const std::vector<std::string>& lines, std::string& problem)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        problem = check(lines[i]);
        if (!problem.empty())
            return static_cast<int>(i + 1);
    }
    return 0;
}

int ScriptRunner::runLines(const std::vector<std::string>& lines)
{
    line_ = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ScriptResult::Outcome outcome = runLine(static_cast<int>(i + 1), lines[i]);
        if (outcome != ScriptResult::Outcome::OK)
            return statusOf(outcome);
    }
    return 0;
}

int ScriptRunner::runInteractive(std::istream& in)
{
    int lineNumber = 0;
    std::string text;
    std::string problem;
    for (;;) {
        const ScriptReader::Read read = ScriptReader::nextLine(in, text, problem);
        if (read == ScriptReader::Read::END)
            return 0;
        ++lineNumber;
        if (read == ScriptReader::Read::FAILED) {
            report(lineNumber, ScriptResult::malformed(problem));
            return statusOf(ScriptResult::Outcome::MALFORMED);
        }
        const ScriptResult::Outcome outcome = runLine(lineNumber, text);
        if (outcome != ScriptResult::Outcome::OK)
            return statusOf(outcome);
    }
}

ScriptResult::Outcome ScriptRunner::runLine(int lineNumber, const std::string& text)
{
    const std::string problem = check(text);
    ScriptWords words;
    std::string error;
    ScriptLine::split(text, words, error);
    if (problem.empty() && words.empty())
        return ScriptResult::Outcome::OK;
    lastLine_ = line_ ? line_ : lineNumber;
    line_ = lineNumber;
    events_.beginCommand();
    ScriptResult result = problem.empty() ? ScriptCommands::find(words.front())->run(*this, ScriptWords(words.begin() + 1, words.end()))
                                          : ScriptResult::malformed(problem);
    // A message without its text is a broken pack, whatever the script expects of it.
    if (result.outcome == ScriptResult::Outcome::OK)
        for (const RunnerEvent& event : events_.thisCommand())
            if (event.kind == "message" && event.fields.count("missing")) {
                result = ScriptResult::fail("a message with its text: " + event.fields.at("missing").asString() +
                                                " is missing",
                                            engine::Value(event.fields));
                break;
            }
    report(lineNumber, result);
    return result.outcome;
}

void ScriptRunner::report(int lineNumber, const ScriptResult& result)
{
    if (result.outcome == ScriptResult::Outcome::OK || result.outcome == ScriptResult::Outcome::QUIT) {
        events_.print("ok", {{"line", lineNumber}});
    } else {
        const std::string what = result.outcome == ScriptResult::Outcome::MALFORMED ? "malformed: " + result.what : result.what;
        events_.print("fail", {{"line", lineNumber}, {"what", what}, {"got", result.got}});
    }
    events_.flush();
}

void ScriptRunner::step(unsigned frames)
{
    engine::Director* director = engine::Director::getInstance();
    const double interval = director->getAnimationInterval();
    for (unsigned i = 0; i < frames; ++i) {
        ++frames_;
        events_.setTime(static_cast<double>(frames_) * interval);
        director->mainLoop();
    }
}

unsigned ScriptRunner::framesFor(double seconds) const
{
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    return static_cast<unsigned>(std::llround(std::max(0.0, seconds) / interval));
}

ScriptResult ScriptRunner::settle(double maxSeconds)
{
    // The game must wait at two frame ends in a row, so a state that only lasts until the
    // next frame (a window closing, a command about to run) does not count.
    const unsigned limit = std::max(1u, framesFor(maxSeconds));
    std::string busy;
    bool waitedBefore = false;
    for (unsigned frame = 0;; ++frame) {
        const bool waiting = RunnerProbe::isWaiting(&busy);
        if (waiting && waitedBefore)
            return ScriptResult::ok();
        waitedBefore = waiting;
        if (frame >= limit)
            break;
        step();
    }
    char what[64];
    std::snprintf(what, sizeof what, "settle within %g s", maxSeconds);
    return ScriptResult::fail(what, busy.empty() ? engine::Value("the game only just waits") : engine::Value(busy));
}

ScriptResult ScriptRunner::waitFor(const RunnerEvents::Watch& watch, double withinSeconds, const std::string& what)
{
    for (const RunnerEvent& event : events_.lastCommand())
        if (watch(event))
            return ScriptResult::ok();
    const unsigned limit = framesFor(withinSeconds);
    events_.watch(watch);
    for (unsigned frame = 0; frame < limit && !events_.watchedSeen(); ++frame)
        step();
    const bool seen = events_.watchedSeen();
    events_.unwatch();
    return seen ? ScriptResult::ok() : ScriptResult::fail(what, "no such event since line " + std::to_string(lastLine_));
}

bool ScriptRunner::waitOutTransition(double maxSeconds)
{
    for (unsigned frame = framesFor(maxSeconds); RunnerProbe::inTransition() && frame > 0; --frame)
        step();
    return !RunnerProbe::inTransition();
}

void ScriptRunner::touch(engine::TouchPhase phase, const std::vector<engine::Vec2>& points)
{
    engine::Director* director = engine::Director::getInstance();
    std::vector<engine::TouchPoint> pixels;
    int id = 0;
    for (const engine::Vec2& point : points) {
        const engine::Vec2 frame = director->convertToUI(point);
        pixels.push_back({id++, frame.x, frame.y});
    }
    director->queueTouches(phase, pixels);
    step();
}

void ScriptRunner::tap(engine::Vec2 point)
{
    touch(engine::TouchPhase::BEGAN, {point});
    touch(engine::TouchPhase::ENDED, {point});
}
