#pragma once
// Sharing the game from the menus: one of four texts, picked by the process-wide random
// generator, with this game's store page. Twitter and Facebook take text and link apart;
// LINE takes one text, the share text, a space and the link.

#include <string>

namespace Kelo {

class SocialShare {
public:
    enum class Network { Twitter,
                         Line,
                         Facebook };

    static constexpr int textCount = 4;
    static const char* text(int index);                                            // index 0-3
    static std::string lineText(const std::string& text, const std::string& link); // "text link"

    // Sends the analytics event "<scene>/twitter" (line, facebook), then opens the network.
    static void share(Network network, const std::string& scene);
};

} // namespace Kelo
