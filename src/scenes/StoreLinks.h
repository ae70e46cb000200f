#pragma once
// The store pages the menus open: this game's own (shares and the review request) and the
// two promoted apps of the title. Each is a build setting.

namespace Kelo {

class StoreLinks {
public:
    static const char* game();              // this game's store page
    static const char* firstPromotedApp();  // the title's left promotion button
    static const char* secondPromotedApp(); // the title's right promotion button
};

} // namespace Kelo
