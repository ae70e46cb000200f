/*
 * Gives the platform tests one list of events to read. SetUp registers the recording plug-ins and
 * points the process-wide trace at a sink that appends to that list; a test then acts and inspects
 * the list itself, pluginCalls() or osCalls(). Derived fixtures call this SetUp before their own
 * steps and this TearDown after them.
 */
#pragma once
// A clean bridge for each test: recording plug-ins under the five names, a trace sink that
// keeps every event, no delegate and nothing queued for the main loop.

#include "platform/OSHandler.h"

#include "engine/MainThread.h"
#include "engine/PluginRegistry.h"
#include "engine/RecordingPlugin.h"
#include "engine/Trace.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The keys in fields depend on the kind: "os" events have "call" and "args", "plugin" events have
// "plugin" and "op".
struct TraceEvent {
    std::string kind;
    engine::ValueMap fields;
};

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PluginRegistry::getInstance().clear();
        for (const char* name : {"AdsAid", "AdsAmoad", "AdsAdstir", "AdsIcon", "ShareIntent"}) {
            plugins[name] = std::make_shared<engine::RecordingPlugin>(name);
            engine::PluginRegistry::getInstance().registerPlugin(name, plugins[name]);
        }
        // The sink captures this fixture, so it must be removed in TearDown before the fixture is
        // destroyed.
        engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
            events.push_back({kind, fields});
        });
        // Work left in the queue by an earlier test would otherwise run inside this one.
        engine::MainThread::discardPending();
        Kelo::OSHandler::getInstance()->setDelegate(nullptr);
    }

    void TearDown() override
    {
        engine::Trace::setSink(nullptr);
        engine::MainThread::discardPending();
        Kelo::OSHandler::getInstance()->setDelegate(nullptr);
        engine::PluginRegistry::getInstance().clear();
    }

    // "AdsAid.showAds" for every plug-in call, in order, across all plug-ins.
    std::vector<std::string> pluginCalls() const
    {
        std::vector<std::string> calls;
        for (const TraceEvent& event : events)
            if (event.kind == "plugin")
                calls.push_back(event.fields.at("plugin").asString() + "." + event.fields.at("op").asString());
        return calls;
    }

    std::vector<std::string> osCalls() const
    {
        std::vector<std::string> calls;
        for (const TraceEvent& event : events)
            if (event.kind == "os")
                calls.push_back(event.fields.at("call").asString());
        return calls;
    }

    // The same objects that the registry holds, so a test can set up a plug-in or read its calls
    // directly.
    std::map<std::string, std::shared_ptr<engine::RecordingPlugin>> plugins;
    std::vector<TraceEvent> events;
};
