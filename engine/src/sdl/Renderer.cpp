#include "engine/Renderer.h"

#include "engine/AssetReport.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "sdl/FontCache.h"
#include "sdl/LabelRaster.h"
#include "sdl/QuadBatch.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlLibraries.h"
#include "sdl/UploadedTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using sdl::QuadBatch;
using sdl::UploadedTexture;

namespace {

// The picture's pixels, read through the search paths (archived or not). A picture that
// cannot be read or decoded is reported by its file's name once (its slot remembers the
// failure) and stays undrawn.
SDL_Surface* decoded(const std::string& path)
{
    if (!sdl::SdlLibraries::ensureImages())
        return nullptr;
    std::vector<unsigned char> bytes;
    std::string problem;
    if (FileUtils::getInstance().readFile(path, bytes, problem) != FileUtils::Read::OK) {
        AssetReport::broken(path, problem.empty() ? "it cannot be read" : problem);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!surface)
        AssetReport::broken(path, std::string("it cannot be decoded: ") + IMG_GetError());
    return surface;
}

// Ids start at 1 and go up with each renderer, so a new renderer is not mistaken for a destroyed
// one whose address it happens to reuse.
unsigned nextRendererId()
{
    static unsigned last = 0;
    return ++last;
}

SDL_FPoint toPoint(const Vec2& p) { return SDL_FPoint{p.x, p.y}; }

SDL_Color modulate(const Color3B& tint, std::uint8_t opacity)
{
    return SDL_Color{tint.r, tint.g, tint.b, opacity};
}

// Multiplies two channels as fractions of 255, rounding to nearest: 255 and 255 give 255, 128 and
// 128 give 16511 / 255 = 64. The arithmetic is done in int, so it does not overflow a byte.
std::uint8_t product(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// The four corners of rect (node space) in output pixels, bottom-left first, counter-clockwise.
void corners(const AffineTransform& toPixels, const Rect& rect, SDL_FPoint (&out)[4])
{
    out[0] = toPoint(toPixels.apply(Vec2(rect.getMinX(), rect.getMinY())));
    out[1] = toPoint(toPixels.apply(Vec2(rect.getMaxX(), rect.getMinY())));
    out[2] = toPoint(toPixels.apply(Vec2(rect.getMaxX(), rect.getMaxY())));
    out[3] = toPoint(toPixels.apply(Vec2(rect.getMinX(), rect.getMaxY())));
}

// Edges are rounded, not sizes, so neighbouring rectangles meet without a gap or overlap: 0 to
// 33.3 and 33.3 to 66.6 become 0 to 33 and 33 to 67. A rotated rectangle yields its upright
// bounding box.
SDL_Rect pixelBox(const AffineTransform& toPixels, const Rect& rect)
{
    const Rect box = toPixels.applyToRect(rect);
    const int x0 = static_cast<int>(std::lround(box.getMinX()));
    const int y0 = static_cast<int>(std::lround(box.getMinY()));
    const int x1 = static_cast<int>(std::lround(box.getMaxX()));
    const int y1 = static_cast<int>(std::lround(box.getMaxY()));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not overlap leave a width or height of zero or less, which callers treat as
// nothing to draw.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &both);
    return both;
}

// The parts of outer that lie outside hole: up to four bands above, below, left and right of it.
std::vector<SDL_Rect> bandsAround(const SDL_Rect& outer, const SDL_Rect& hole)
{
    const SDL_Rect inner = intersection(outer, hole);
    if (inner.w <= 0 || inner.h <= 0)
        return {outer};
    // The upper and lower bands span the full width and the side bands only the hole's height, so
    // no pixel is covered twice. For a 100 by 100 outer at the origin and a hole at (20, 30) sized
    // 40 by 50, the bands are 100x30, 100x20, 20x50 and 40x50: 8000 pixels, which is 10000 less
    // the hole's 2000.
    std::vector<SDL_Rect> bands{
        {outer.x, outer.y, outer.w, inner.y - outer.y},
        {outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h},
        {outer.x, inner.y, inner.x - outer.x, inner.h},
        {inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h},
    };
    // A hole that touches or crosses an edge of outer leaves an empty band on that side.
    bands.erase(std::remove_if(bands.begin(), bands.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
                bands.end());
    return bands;
}

} // namespace

// The state of one pass over the tree.
struct Renderer::Drawing {
    // The batch copies the SDL renderer pointer here, so owner.renderer_ must be set before a
    // Drawing is constructed.
    Drawing(Renderer& owner) : owner(owner), batch(owner.renderer_) {}

    void drawScene(Scene* scene, const AffineTransform& designToPixels);
    void drawTransition(TransitionScene& transition, const AffineTransform& designToPixels);
    void visit(Node* node, const AffineTransform& parentToPixels);
    void drawSelf(Node* node, const AffineTransform& toPixels);
    void drawChildren(Node* node, const AffineTransform& toPixels);
    void drawClipped(ClippingNode* clipper, const AffineTransform& toPixels);
    void withClip(const SDL_Rect& clip, const std::function<void()>& draw);

    void drawSprite(Sprite& sprite, const AffineTransform& toPixels);
    void drawLabel(Label& label, const AffineTransform& toPixels);
    void drawFill(const AffineTransform& toPixels, const Rect& rect, SDL_Color color);
    void drawShapes(DrawNode& shapes, const AffineTransform& toPixels);

    Renderer& owner;
    Rect designArea; // in design points
    QuadBatch batch;
    std::vector<SDL_Rect> clips; // innermost last; empty: the whole output
};

// The transition test happens only for the root of a pass. A transition's own transform,
// visibility and children are not consulted; the scene it shows is drawn directly under the design
// transform.
void Renderer::Drawing::drawScene(Scene* scene, const AffineTransform& designToPixels)
{
    if (auto* transition = dynamic_cast<TransitionScene*>(scene))
        drawTransition(*transition, designToPixels);
    else
        visit(scene, designToPixels);
}

void Renderer::Drawing::drawTransition(TransitionScene& transition, const AffineTransform& designToPixels)
{
    Scene* shown = transition.getShownScene();
    if (auto* columns = dynamic_cast<TransitionSplitCols*>(&transition)) {
        const float width = designArea.size.width / static_cast<float>(columns->getColumnCount());
        for (int column = 0; column < columns->getColumnCount(); ++column) {
            const Rect band(designArea.getMinX() + width * static_cast<float>(column), designArea.getMinY(), width,
                            designArea.size.height);
            AffineTransform shifted = designToPixels;
            // The offset is in design points and d is negative because y is flipped, so a positive
            // offset moves the column up: with a scale of 2, an offset of 100 lowers ty by 200.
            shifted.ty += designToPixels.d * columns->getColumnOffset(column);
            // The band itself is not shifted, so the picture slides inside a fixed column. The
            // scene is visited once per column, each time cut to that column. Reading clips.back()
            // relies on render having entered withClip first.
            withClip(intersection(clips.back(), pixelBox(designToPixels, band)), [&] {
                if (shown)
                    visit(shown, shifted);
            });
        }
        return;
    }
    if (shown)
        visit(shown, designToPixels);
    // Drawn after the scene so that it covers it; at opacity 0 drawFill skips it.
    if (auto* fade = dynamic_cast<TransitionFade*>(&transition))
        drawFill(designToPixels, designArea, modulate(fade->getFadeColor(), fade->getFadeOpacity()));
}

void Renderer::Drawing::visit(Node* node, const AffineTransform& parentToPixels)
{
    // Hides the whole subtree, since children are reached only through their parent.
    if (!node->isVisible())
        return;
    // The node's own transform applies first and the parent's second; swapping them would move the
    // node in pixels instead of in parent space.
    const AffineTransform toPixels = node->getNodeToParentTransform().concat(parentToPixels);
    // A clipper without a rectangle falls through and draws like an ordinary node.
    if (auto* clipper = dynamic_cast<ClippingNode*>(node); clipper && clipper->hasClippingRect()) {
        drawClipped(clipper, toPixels);
        return;
    }
    drawChildren(node, toPixels);
}

// Children with a negative z draw beneath their parent, the others above it, each in draw order.
void Renderer::Drawing::drawChildren(Node* node, const AffineTransform& toPixels)
{
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // This relies on children being sorted by z. With -2, -1, 0, 3 the loop stops at index 2, the
    // node draws itself, and the second loop resumes there; a negative child placed later would
    // land on top.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], toPixels);
    drawSelf(node, toPixels);
    for (; i < children.size(); ++i)
        visit(children[i], toPixels);
}

void Renderer::Drawing::drawClipped(ClippingNode* clipper, const AffineTransform& toPixels)
{
    const SDL_Rect outer = clips.empty() ? SDL_Rect{0, 0, owner.getOutputWidth(), owner.getOutputHeight()} : clips.back();
    // Clipping is by upright pixel rectangles, so a rotated clipper cuts along its bounding box.
    const SDL_Rect stencil = pixelBox(toPixels, clipper->getClippingRect());
    // SDL holds a single clip rectangle, so an inverted clip is made by drawing the subtree again
    // for each band around the hole, up to four times.
    const std::vector<SDL_Rect> areas =
        clipper->isInverted() ? bandsAround(outer, stencil) : std::vector<SDL_Rect>{intersection(outer, stencil)};
    for (const SDL_Rect& area : areas)
        withClip(area, [&] { drawChildren(clipper, toPixels); });
}

// Runs draw under the given clip and then restores the previous one. The clip replaces the
// enclosing one instead of narrowing it, so callers must intersect with the current clip
// themselves. An empty clip skips draw altogether.
void Renderer::Drawing::withClip(const SDL_Rect& clip, const std::function<void()>& draw)
{
    if (clip.w <= 0 || clip.h <= 0)
        return;
    // Collected shapes are cut by the clip in force when they are flushed, so those gathered under
    // the old clip must go out before it changes.
    batch.flush();
    clips.push_back(clip);
    SDL_RenderSetClipRect(owner.renderer_, &clips.back());
    draw();
    // Sends the shapes gathered by draw while their clip still holds; for the outermost call this
    // also sends the last shapes of the pass.
    batch.flush();
    clips.pop_back();
    SDL_RenderSetClipRect(owner.renderer_, clips.empty() ? nullptr : &clips.back());
}

void Renderer::Drawing::drawSelf(Node* node, const AffineTransform& toPixels)
{
    // The first matching type wins, and a node of none of these types draws nothing itself, though
    // its children are still visited.
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        drawSprite(*sprite, toPixels);
    else if (auto* label = dynamic_cast<Label*>(node))
        drawLabel(*label, toPixels);
    else if (auto* layer = dynamic_cast<LayerColor*>(node))
        drawFill(toPixels, Rect(Vec2::ZERO, layer->getContentSize()),
                 modulate(layer->getDisplayedColor(), layer->getDisplayedOpacity()));
    else if (auto* shapes = dynamic_cast<DrawNode*>(node))
        drawShapes(*shapes, toPixels);
}

void Renderer::Drawing::drawSprite(Sprite& sprite, const AffineTransform& toPixels)
{
    Texture2D* picture = sprite.getTexture();
    if (!picture || sprite.getDisplayedOpacity() == 0)
        return;
    SDL_Texture* texture = UploadedTexture::obtain(picture->backend(), owner.renderer_, owner.id_, 0,
                                                   [picture] { return decoded(picture->getPath()); });
    int width = 0, height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 || width == 0 || height == 0)
        return;

    // The picture fills its rectangle's size, centred in the content (they differ only for
    // frames whose untrimmed size was given).
    const Size shown = sprite.getTextureRect().size;
    const Size content = sprite.getContentSize();
    const Vec2 origin((content.width - shown.width) * 0.5f, (content.height - shown.height) * 0.5f);
    SDL_FPoint at[4];
    corners(toPixels, Rect(origin, shown), at);

    const Rect source = sprite.getTextureRectInPixels();
    const bool rotated = sprite.isTextureRectRotated();
    const float left = source.getMinX() / width, top = source.getMinY() / height;
    const float right = (source.getMinX() + (rotated ? source.size.height : source.size.width)) / width;
    const float bottom = (source.getMinY() + (rotated ? source.size.width : source.size.height)) / height;
    // bottom-left, bottom-right, top-right, top-left of the picture as shown
    SDL_FPoint uv[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    if (rotated) {
        // stored turned a quarter clockwise: the shown bottom-left corner is the stored top-left
        uv[0] = {left, top};
        uv[1] = {left, bottom};
        uv[2] = {right, bottom};
        uv[3] = {right, top};
    }
    if (sprite.isFlippedX()) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (sprite.isFlippedY()) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    batch.addQuad(texture, at, uv, modulate(sprite.getDisplayedColor(), sprite.getDisplayedOpacity()));
}

void Renderer::Drawing::drawLabel(Label& label, const AffineTransform& toPixels)
{
    if (label.getDisplayedOpacity() == 0 || label.getFontSize() <= 0)
        return;
    // The font is drawn at the grid size nearest to its size on the output.
    const float pixelsPerPoint = std::sqrt(toPixels.c * toPixels.c + toPixels.d * toPixels.d);
    // The length of (c, d) is the vertical scale and does not change with rotation. A size of 12
    // at scale 1.7 wants 20.4 pixels and gets 24, the same as at scale 2, so small zoom changes
    // can share a raster.
    const int grid = sdl::FontCache::gridPixelSize(label.getFontSize() * pixelsPerPoint);
    // Combines what the raster depends on: the label's revision above the low 16 bits and the grid
    // size within them. Revision 3 at grid 24 gives 3 * 65536 + 24 = 196632. The two stay separate
    // as long as the grid is below 65536.
    const std::uint64_t stamp = (static_cast<std::uint64_t>(label.getRevision()) << 16) | static_cast<unsigned>(grid);
    SDL_Texture* texture = UploadedTexture::obtain(label.backend(), owner.renderer_, owner.id_, stamp,
                                                   [&label, grid] { return sdl::LabelRaster::render(label, grid); });
    int width = 0, height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 || width == 0 || height == 0)
        return;

    const Size content = label.getContentSize();
    const float k = sdl::LabelRaster::canvasPixelsPerPoint(label, grid);
    // The canvas was rounded up to whole pixels, so sampling stops at the exact content edge;
    // using the full canvas would squeeze the text slightly.
    const float right = std::min(1.0f, content.width * k / width);
    const float bottom = std::min(1.0f, content.height * k / height);
    SDL_FPoint at[4];
    corners(toPixels, Rect(Vec2::ZERO, content), at);
    const SDL_FPoint uv[4] = {{0, bottom}, {right, bottom}, {right, 0}, {0, 0}};

    const Color4B& ink = label.getTextColor();
    const Color3B& tint = label.getDisplayedColor();
    // The glyphs are white, so this product becomes their final colour. Text alpha 128 under
    // opacity 128 comes out as 64.
    const SDL_Color color{product(ink.r, tint.r), product(ink.g, tint.g), product(ink.b, tint.b),
                          product(ink.a, label.getDisplayedOpacity())};
    batch.addQuad(texture, at, uv, color);
}

void Renderer::Drawing::drawFill(const AffineTransform& toPixels, const Rect& rect, SDL_Color color)
{
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    SDL_FPoint at[4];
    corners(toPixels, rect, at);
    batch.addPolygon({at[0], at[1], at[2], at[3]}, color);
}

void Renderer::Drawing::drawShapes(DrawNode& shapes, const AffineTransform& toPixels)
{
    for (const DrawNode::Polygon& polygon : shapes.getPolygons()) {
        const Color4B fill(polygon.fill);
        const SDL_Color color{fill.r, fill.g, fill.b, product(fill.a, shapes.getDisplayedOpacity())};
        // Tested after the multiplication, so a polygon whose faint fill rounds down to 0 is
        // skipped too.
        if (color.a == 0)
            continue;
        std::vector<SDL_FPoint> points;
        points.reserve(polygon.points.size());
        for (const Vec2& p : polygon.points)
            points.push_back(toPoint(toPixels.apply(p)));
        batch.addPolygon(points, color);
    }
}

// The surface is the memory the software renderer draws into, so it must outlive that renderer.
// The handle frees it if creation fails; on success ownership moves to the Renderer.
std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer)
        return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface.release()));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window)
{
    // Presenting waits for the display's refresh, so a busy scene never draws faster than it.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing when no accelerated renderer can be made.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return nullptr;
    // The null surface is what marks a window renderer for present.
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), id_(nextRendererId()), drawing_(std::make_unique<Drawing>(*this))
{
    UploadedTexture::rendererCreated(id_);
    // SDL draws untextured geometry with this blend mode; without it translucent fills and the
    // fade would overwrite what lies beneath them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer()
{
    // The order matters: the texture bookkeeping hears of the end while the SDL renderer still
    // exists, and the surface goes last because the renderer draws into it.
    UploadedTexture::rendererDestroyed(id_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void Renderer::setPlacement(const Placement& placement)
{
    placement_ = placement;
}

Placement Placement::fromView(const GLView& view, int outputWidth, int outputHeight)
{
    const Size frame = view.getFrameSize();
    // Output pixels per frame unit, which differs from 1 on high-density displays: a frame 800
    // wide with 1600 output pixels gives 2, and a view scale of 1.5 then makes 3 pixels per design
    // point. An empty frame falls back to 1.
    const float zoomX = frame.width > 0 ? static_cast<float>(outputWidth) / frame.width : 1.0f;
    const float zoomY = frame.height > 0 ? static_cast<float>(outputHeight) / frame.height : 1.0f;
    const Rect viewport = view.getViewPortRect();
    Placement placement;
    placement.scaleX = view.getScaleX() * zoomX;
    placement.scaleY = view.getScaleY() * zoomY;
    placement.offsetX = viewport.getMinX() * zoomX;
    // Measured up from the bottom of the output. With a frame height of 600, a viewport ending at
    // 550 and a zoom of 2, this is 100.
    placement.offsetY = (frame.height - viewport.getMaxY()) * zoomY;
    placement.designArea = view.getDesignResolutionSize();
    return placement;
}

void Renderer::render(Node* root)
{
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    // With no root the output is still cleared, giving a blank frame.
    if (!root)
        return;
    AffineTransform designToPixels;
    designToPixels.a = placement_.scaleX;
    // Design y grows upwards and SDL's downwards, hence the negative scale and an origin near the
    // bottom. With scale 2, offset 100 and output height 1200, y = 0 lands on pixel 1100 and y =
    // 50 on 1000.
    designToPixels.d = -placement_.scaleY;
    designToPixels.tx = placement_.offsetX;
    designToPixels.ty = static_cast<float>(getOutputHeight()) - placement_.offsetY;

    Drawing& drawing = *drawing_;
    const SDL_Rect output{0, 0, getOutputWidth(), getOutputHeight()};
    const bool limited = placement_.designArea.width > 0 && placement_.designArea.height > 0;
    // Without a design size the area is worked back from the output, so fades and split columns
    // still cover all of it.
    drawing.designArea = limited ? Rect(Vec2::ZERO, placement_.designArea)
                                 : designToPixels.inverse().applyToRect(Rect(0, 0, output.w, output.h));
    drawing.clips.clear();
    // The outermost clip keeps nodes outside the design area from painting over the borders, which
    // stay in the clear colour. It also gives the nested clips something to intersect with.
    drawing.withClip(limited ? intersection(output, pixelBox(designToPixels, drawing.designArea)) : output, [&] {
        if (auto* scene = dynamic_cast<Scene*>(root))
            drawing.drawScene(scene, designToPixels);
        else
            drawing.visit(root, designToPixels);
    });
}

// Draws the running scene afresh into an offscreen renderer of the frame's size instead of reading
// the window, so the picture does not depend on the window's pixel density. Fails when there is no
// view, the frame is empty or the file cannot be written.
bool Renderer::screenshot(const std::string& path)
{
    Director* director = Director::getInstance();
    const GLView* view = director->getOpenGLView();
    if (!view)
        return false;
    const Size frame = view->getFrameSize();
    auto renderer = createOffscreen(static_cast<int>(std::lround(frame.width)), static_cast<int>(std::lround(frame.height)));
    if (!renderer)
        return false;
    renderer->setPlacement(Placement::fromView(*view, renderer->getOutputWidth(), renderer->getOutputHeight()));
    renderer->render(director->getRunningScene());
    return renderer->savePng(path);
}

void Renderer::present()
{
    // Offscreen there is nothing to show, but SDL queues its commands, and flushing makes them
    // reach the surface.
    if (surface_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

int Renderer::getOutputWidth() const
{
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int Renderer::getOutputHeight() const
{
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

// Coordinates count from the top left, y downwards. Positions outside the output and failed reads
// both give transparent black, so the result alone cannot tell them from a real transparent pixel.
Color4B Renderer::readPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= getOutputWidth() || y >= getOutputHeight())
        return Color4B(0, 0, 0, 0);
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0)
        return Color4B(0, 0, 0, 0);
    // The format packs alpha in the top byte, then red, green and blue: 0x80FF4020 gives red 255,
    // green 64, blue 32 and alpha 128.
    return Color4B(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                   static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24));
}

// For a window this belongs between render and present, since SDL does not guarantee the back
// buffer's contents after presenting.
bool Renderer::savePng(const std::string& path) const
{
    const int width = getOutputWidth(), height = getOutputHeight();
    sdl::SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0)
        return false;
    return sdl::SdlLibraries::ensureImages() && IMG_SavePNG(frame.get(), path.c_str()) == 0;
}

} // namespace engine
