#include "BackendMetrics.h"

namespace engine::backend {

bool fontOpens(const std::string&, float) { return true; }

bool fontLineSkip(const std::string&, float, float&) { return false; }

bool textWidth(const std::string&, float, const std::string&, float&) { return false; }

void closeFonts() {}

bool decodedImageSize(const std::vector<unsigned char>&, int&, int&) { return false; }

} // namespace engine::backend
