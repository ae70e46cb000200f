#include "engine/Label.h"

#include "BackendMetrics.h"
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Byte length of the UTF-8 sequence that starts with lead (1 for stray bytes).
std::size_t sequenceLength(unsigned char lead)
{
    // The longest prefix is tested first: 0xE2 fails here, passes the next test and gives 3, while
    // continuation bytes 0x80 to 0xBF drop through to 1.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // The clamp keeps a sequence that is cut off at the end of the text from reaching past it.
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::vector<std::string> paragraphs(const std::string& text)
{
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
} // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new Label();
    return autoreleasedIf(label, label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment));
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Comes last because it ends in relayout, which needs the text and dimensions already stored.
    setTTFConfig(fontFile, fontSize);
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setTTFConfig(const std::string& fontFile, float fontSize)
{
    fontFile_ = fontFile;
    fontSize_ = fontSize > 0.0f ? fontSize : 12.0f;
    fontPath_ = fontFile.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(fontFile);
    if (!fontFile.empty() && (fontPath_.empty() || !backend::fontOpens(fontPath_, fontSize_))) {
        AssetReport::missing(fontFile);
        fontPath_.clear();
    }
    relayout();
}

bool Label::hasFont() const { return !fontPath_.empty(); }

void Label::setTextColor(const Color4B& color)
{
    textColor_ = color;
    // Colour changes neither line breaks nor widths, so the revision rises without a relayout.
    ++revision_;
}

void Label::setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    // Stored directly so that the vertical setter raises the revision once for both values.
    hAlignment_ = h;
    setVerticalAlignment(v);
}

void Label::setHorizontalAlignment(TextHAlignment h)
{
    hAlignment_ = h;
    ++revision_;
}

void Label::setVerticalAlignment(TextVAlignment v)
{
    vAlignment_ = v;
    ++revision_;
}

void Label::setDimensions(float width, float height)
{
    // Negative values become 0, which relayout reads as no wrapping for the width and as fit to
    // the text for the height.
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    relayout();
}

void Label::setLineHeight(float height)
{
    lineHeight_ = std::max(0.0f, height);
    relayout();
}

float Label::getLineHeight() const
{
    if (lineHeight_ > 0.0f)
        return lineHeight_;
    float lineSkip = 0.0f;
    if (backend::fontLineSkip(fontPath_, fontSize_, lineSkip))
        return lineSkip;
    return fontSize_;
}

const std::vector<std::string>& Label::getLines() const { return lines_; }

float Label::getLineWidth(std::size_t line) const { return line < lineWidths_.size() ? lineWidths_[line] : 0.0f; }

float Label::measure(const std::string& text) const
{
    if (text.empty())
        return 0.0f;
    float width = 0.0f;
    if (backend::textWidth(fontPath_, fontSize_, text, width))
        return width;
    // No font: half a size for single-byte characters, a full size for the others.
    float estimate = 0.0f;
    for (const std::string& c : characters(text))
        estimate += c.size() == 1 ? fontSize_ * 0.5f : fontSize_;
    return estimate;
}

void Label::relayout()
{
    lines_.clear();
    lineWidths_.clear();
    const float wrapWidth = dimensions_.width;
    if (!text_.empty()) {
        for (const std::string& paragraph : paragraphs(text_)) {
            if (wrapWidth <= 0.0f) {
                lines_.push_back(paragraph);
                continue;
            }
            // Greedy wrapping: break before the character that would overflow, or after the
            // last space of the line when there is one.
            std::string line;
            for (const std::string& c : characters(paragraph)) {
                // An empty line takes its first character even when that alone is too wide, so
                // each character finds a place.
                if (line.empty() || measure(line + c) <= wrapWidth) {
                    line += c;
                    continue;
                }
                const auto space = line.find_last_of(' ');
                // With characters 10 wide and a wrap width of 40, "ab cd" overflows at the d: the
                // line "ab c" has its space at index 2, so "ab" is stored and "cd" carries on. A
                // space at index 0 does not count, since breaking there would store an empty line.
                if (c != " " && space != std::string::npos && space > 0) {
                    lines_.push_back(line.substr(0, space));
                    line = line.substr(space + 1) + c;
                } else {
                    lines_.push_back(line);
                    // A space that causes the overflow is dropped, because the line break takes
                    // its place.
                    line = c == " " ? std::string() : c;
                }
            }
            lines_.push_back(line);
        }
    }
    float widest = 0.0f;
    // Keeps lineWidths_ parallel to lines_, which getLineWidth relies on when it indexes by line.
    for (const std::string& line : lines_) {
        lineWidths_.push_back(measure(line));
        widest = std::max(widest, lineWidths_.back());
    }
    const float width = dimensions_.width > 0.0f ? dimensions_.width : std::ceil(widest);
    // Without a fixed height, an empty text has no lines and so gets height 0.
    const float height = dimensions_.height > 0.0f ? dimensions_.height : getLineHeight() * lines_.size();
    setContentSize(Size(width, height));
    ++revision_;
}

void Label::closeAllFonts() { backend::closeFonts(); }

} // namespace engine
