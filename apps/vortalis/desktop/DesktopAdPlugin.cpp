#include "DesktopAdPlugin.h"

#include "DesktopOverlay.h"
#include "RunnerProbe.h"

#include "modules/GameEventModuleAd.h"
#include "stage/Stage.h"

#include "engine/Label.h"

#include <iostream>
#include <utility>

namespace Kelo {

namespace {

void print(const std::string& plugin, const char* what, const engine::PluginParams& info)
{
    if (!DesktopAdPlugin::verbose)
        return;
    std::cerr << "vortalis: " << plugin << ' ' << what;
    for (const auto& [key, value] : info)
        std::cerr << ' ' << key << '=' << value;
    std::cerr << '\n';
}

// The picture of the running stage's ad panel, where the phone lays its icon ads.
engine::Node* adPanel()
{
    Stage* stage = RunnerProbe::stage();
    engine::Node* module = stage ? stage->getChildByTag(Stage::tagAd) : nullptr;
    return module ? module->getChildByTag(GameEventModuleAd::tagImage) : nullptr;
}

} // namespace

bool DesktopAdPlugin::verbose = false;

DesktopAdPlugin::DesktopAdPlugin(std::string name, std::function<void()> quit)
    : Plugin(std::move(name)), quit_(std::move(quit))
{
}

void DesktopAdPlugin::onShowAds(const engine::PluginParams& info, int)
{
    if (info.count("exit")) {
        DesktopOverlay::toggleQuitQuestion(quit_);
    } else if (getName() == "AdsAmoad") {
        DesktopOverlay::notice(noAds);
    } else if (info.count("tag")) {
        engine::Node* panel = adPanel();
        if (panel && !panel->getChildByTag(tagPanelNotice)) {
            engine::Node* box = DesktopOverlay::box(200.0f, 40.0f);
            if (engine::Label* label = engine::Label::createWithTTF(noAds, "fonts/MisakiGothic.ttf", 16)) {
                label->setPosition(100.0f, 20.0f);
                box->addChild(label);
            }
            const engine::Size size = panel->getContentSize();
            box->setPosition(size.width * 0.5f, size.height * 0.5f);
            panel->addChild(box, 1, tagPanelNotice);
        }
    } else {
        print(getName(), "would show an ad", info);
    }
}

void DesktopAdPlugin::onHideAds(const engine::PluginParams& info)
{
    if (info.count("tag")) {
        if (engine::Node* panel = adPanel())
            panel->removeChildByTag(tagPanelNotice);
        return;
    }
    print(getName(), "would hide its ad", info);
}

} // namespace Kelo
