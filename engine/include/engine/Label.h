#pragma once
// True-type text. The content size is measured with the font itself (SDL_ttf,
// no display needed); fonts are found on the search path and opened once per
// (file, size). A missing font is reported once and the label estimates its size.
//
// With a dimension width above 0 the text wraps at that width (between words
// where there are spaces, otherwise between characters) and aligns inside it.

#include "engine/BackendData.h"
#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT,
                            CENTER,
                            RIGHT };
enum class TextVAlignment { TOP,
                            CENTER,
                            BOTTOM };

class Label : public Node {
public:
    static Label* create(); // empty text, no font
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text); // UTF-8 text; "\n" breaks lines
    const std::string& getString() const { return text_; }
    void setTTFConfig(const std::string& fontFile, float fontSize); // changes the font
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    bool hasFont() const;                    // false when the font file was not found
    void setTextColor(const Color4B& color); // colour of the glyphs (the node colour tints it further)
    const Color4B& getTextColor() const { return textColor_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setDimensions(float width, float height); // 0 = fit the text on that axis
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    const Size& getDimensions() const { return dimensions_; }
    void setLineHeight(float height);                  // distance between baselines (0 = the font's)
    float getLineHeight() const;                       // the line height in use
    const std::vector<std::string>& getLines() const;  // the text broken into displayed lines
    float getLineWidth(std::size_t line) const;        // width of one displayed line in points
    unsigned getRevision() const { return revision_; } // changes whenever text, font or layout change

    BackendSlot& backend() { return backend_; } // drawing backend's rendered text

    static void closeAllFonts(); // closes the cached fonts (end of process or tests)

public:
    Label() = default;

private:
    void relayout();
    float measure(const std::string& text) const;

    std::string text_;
    std::string fontFile_;
    std::string fontPath_;
    float fontSize_ = 12.0f;
    Color4B textColor_ = Color4B::WHITE;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size dimensions_;
    float lineHeight_ = 0.0f;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    unsigned revision_ = 0;
    BackendSlot backend_;
};

} // namespace engine
