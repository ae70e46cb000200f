#pragma once
// The strips behind the ads that most menu scenes show: the icon-ad strip across the top of
// the tall layout and the banner strip across the bottom.

namespace engine {
class Node;
}

namespace Kelo {

class SceneStrips {
public:
    static constexpr int z = 1000;
    static void addIconStrip(engine::Node* layer); // only when the layout has the extra band
    static void addBannerStrip(engine::Node* layer);
    static void addBoth(engine::Node* layer);
};

} // namespace Kelo
