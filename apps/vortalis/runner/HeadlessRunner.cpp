#include "HeadlessRunner.h"

#include "AssetFolder.h"
#include "DesktopSharePlugin.h"
#include "RunnerDemo.h"
#include "RunnerEvents.h"
#include "RunnerOptions.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"

#include "app/GameApplication.h"
#include "platform/LogSender.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/MainThread.h"
#include "engine/PluginRegistry.h"
#include "engine/Random.h"
#include "engine/RecordingPlugin.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// The save folder of one run: the one asked for, or a fresh temporary one removed at the end.
class DataFolder {
public:
    bool open(const std::string& asked)
    {
        std::error_code failed;
        if (!asked.empty()) {
            path_ = asked;
            std::filesystem::create_directories(path_, failed);
            return !failed;
        }
        std::string pattern = (std::filesystem::temp_directory_path(failed) / "vortalis-XXXXXX").string();
        if (failed || !mkdtemp(pattern.data()))
            return false;
        path_ = pattern;
        temporary_ = true;
        return true;
    }
    ~DataFolder()
    {
        std::error_code ignored;
        if (temporary_)
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool temporary_ = false;
};

// Plug-ins that only record: a headless run shows no ads and opens no browser, and the trace
// still shows every call.
void registerRecordingPlugins()
{
    engine::PluginRegistry& registry = engine::PluginRegistry::getInstance();
    for (const char* name : {"AdsAid", "AdsAmoad", "AdsAdstir", "AdsIcon"})
        registry.registerPlugin(name, std::make_shared<engine::RecordingPlugin>(name));
    auto share = std::make_shared<engine::RecordingPlugin>("ShareIntent");
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale)
        locale = std::getenv("LANG");
    share->setSDKVersion(Kelo::DesktopSharePlugin::territoryOfLocale(locale));
    registry.registerPlugin("ShareIntent", share);
}

void startClock(const RunnerOptions& options)
{
    std::time_t start = std::time(nullptr);
    if (options.clock) {
        std::tm local = *options.clock;
        start = std::mktime(&local);
    }
    // Simulated from the start, so the game's clock moves with its frames.
    engine::Clock::getInstance().setSimulated(start);
}

} // namespace

int HeadlessRunner::main(int argc, char** argv)
{
    RunnerOptions options;
    std::string error;
    if (!RunnerOptions::parse(argc, argv, options, error)) {
        std::cerr << "vortalis: " << ScriptReader::printable(error) << '\n'
                  << RunnerOptions::usage();
        return 2;
    }
    // The calendar the game sees (floor 6's lock, the dates it saves, the seed of the boss's
    // dice) is read in one zone, so a script plays out the same on every machine.
    setenv("TZ", options.timeZone.c_str(), 1);
    tzset();
    if (std::string problem; !AssetFolder::use(options.assets, problem)) {
        std::cerr << "vortalis: " << ScriptReader::printable(problem) << '\n';
        return 2;
    }
    // A script file is checked whole before the game starts, so a typo costs no run.
    std::vector<std::string> script;
    if (!options.script.empty() && options.script != "-") {
        std::string problem;
        if (!ScriptReader::readFile(options.script, script, problem)) {
            std::cerr << "vortalis: cannot read the script " << ScriptReader::printable(options.script) << ": " << problem << '\n';
            return 2;
        }
        if (const int line = ScriptRunner::firstMalformed(script, problem)) {
            std::cerr << "vortalis: " << ScriptReader::printable(options.script) << ':' << line << ": "
                      << ScriptReader::printable(problem) << '\n';
            RunnerEvents events(stdout);
            ScriptRunner(events, options).report(line, ScriptResult::malformed(problem));
            return 2;
        }
    }
    DataFolder data;
    if (!data.open(options.dataDir)) {
        std::cerr << "vortalis: cannot make the save folder " << ScriptReader::printable(options.dataDir) << '\n';
        return 1;
    }

    engine::FileUtils::getInstance().setWritablePath(data.path());
    if (options.logHost)
        Kelo::LogSender::setHost(*options.logHost);
    registerRecordingPlugins();
    engine::Random::seed(options.seed);
    startClock(options);
    engine::Application::setTargetPlatform(options.platform);

    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect(
        "Vortalis", engine::Rect(0, 0, static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight))));

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // The demo speaks to people unless its events are asked for; scripts always print events.
    const bool readableDemo = options.script.empty() && !options.events;
    RunnerEvents events(readableDemo ? nullptr : stdout);
    events.install();

    int status = 0;
    {
        Kelo::GameApplication application;
        if (!application.applicationDidFinishLaunching()) {
            std::cerr << "vortalis: the game did not start\n";
            return 1;
        }
        ScriptRunner runner(events, options);
        if (options.script.empty())
            status = RunnerDemo::play(runner, RunnerDemo::defaultFolder(), readableDemo ? stdout : nullptr);
        else if (options.script == "-")
            status = runner.runInteractive(std::cin);
        else
            status = runner.runLines(script);
        // The stream ends with the script: what leaving the scenes sets off is not part of it.
        events.uninstall();
        events.flush();
        director->end();
        engine::MainThread::discardPending();
    }
    return status;
}
