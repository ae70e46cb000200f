/*
 * Picks a random text, reports the share to the analytics and then opens the chosen network with
 * the text and the store link. The scene's name only serves as the event's prefix.
 */
#include "scenes/SocialShare.h"

#include "platform/OSHandler.h"
#include "scenes/StoreLinks.h"

#include "engine/Random.h"

namespace Kelo {

namespace {

const char* const texts[SocialShare::textCount] = {
    "脱出ゲーム「ヴォルタリス」：勇者やめたい勇者はダンジョンから脱出できるのか！？ #Vortalis",
    "おれ、このダンジョン脱出したら勇者やめるんだ。脱出ゲーム「ヴォルタリス」 #Vortalis",
    "脱出ゲーム「ヴォルタリス」#Vortalis",
    "ドット絵がなつかしい脱力系脱出ゲーム「ヴォルタリス」おもしろいよ！#Vortalis",
};

} // namespace

const char* SocialShare::text(int index)
{
    // An index outside 0 to 3 gives the first text instead of reading past the table.
    return index >= 0 && index < textCount ? texts[index] : texts[0];
}

std::string SocialShare::lineText(const std::string& text, const std::string& link)
{
    return text + " " + link;
}

void SocialShare::share(Network network, const std::string& scene)
{
    // The remainder keeps the pick within the table: 7 % 4 gives text 3, for example.
    const std::string chosen = text(engine::Random::next() % textCount);
    const char* link = StoreLinks::game();
    switch (network) {
    case Network::Twitter:
        OSHandler::sendFlurryEvent((scene + "/twitter").c_str());
        OSHandler::navigateToTwitter(chosen.c_str(), link);
        break;
    case Network::Line:
        OSHandler::sendFlurryEvent((scene + "/line").c_str());
        OSHandler::navigateToLine(lineText(chosen, link).c_str());
        break;
    case Network::Facebook:
        OSHandler::sendFlurryEvent((scene + "/facebook").c_str());
        OSHandler::navigateToFacebook(chosen.c_str(), link);
        break;
    }
}

} // namespace Kelo
