// Where the design area lands on the output, for the frames start-up chooses between and for
// windows resized or zoomed afterwards.
#include "engine/GLView.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

namespace {

using engine::ResolutionPolicy;

struct PlacementCase {
    const char* what;
    float frameWidth, frameHeight; // the GL view's frame, device pixels
    float designWidth, designHeight;
    ResolutionPolicy policy;
    int outputWidth, outputHeight; // the window's pixels
    float scaleX, scaleY, offsetX, offsetY;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, ScalesAndOffsetsFollowThePolicy)
{
    const PlacementCase& c = GetParam();
    engine::RefPtr<engine::GLView> view(
        engine::GLView::createWithRect("test", engine::Rect(0, 0, c.frameWidth, c.frameHeight)));
    view->setDesignResolutionSize(c.designWidth, c.designHeight, c.policy);
    const engine::Placement placement = engine::Placement::fromView(*view, c.outputWidth, c.outputHeight);
    // Ratios such as 1136 / 480 have no exact float value, so scales and offsets are compared
    // within a tolerance.
    EXPECT_NEAR(placement.scaleX, c.scaleX, 1e-4);
    EXPECT_NEAR(placement.scaleY, c.scaleY, 1e-4);
    EXPECT_NEAR(placement.offsetX, c.offsetX, 1e-3);
    EXPECT_NEAR(placement.offsetY, c.offsetY, 1e-3);
    EXPECT_EQ(placement.designArea, engine::Size(c.designWidth, c.designHeight));
    // The test's own reference goes first, so that draining the pool can let go of what this row
    // left there before the next row starts.
    view.reset();
    engine::AutoreleasePool::current().drain();
}

INSTANTIATE_TEST_SUITE_P(Frames, PlacementTest, ::testing::Values(PlacementCase{"tall frame, show all", 640, 1136, 320, 568, ResolutionPolicy::SHOW_ALL, 640, 1136, 2, 2, 0, 0}, PlacementCase{"short frame, exact fit", 640, 960, 320, 480, ResolutionPolicy::EXACT_FIT, 640, 960, 2, 2, 0, 0}, PlacementCase{"narrow tall frame, exact fit stretches", 600, 1136, 320, 480, ResolutionPolicy::EXACT_FIT, 600, 1136, 1.875f, 1136.0f / 480.0f, 0, 0}, PlacementCase{"show all widened: side borders", 720, 1136, 320, 568, ResolutionPolicy::SHOW_ALL, 720, 1136, 2, 2, 40, 0}, PlacementCase{"show all heightened: top and bottom borders", 640, 1236, 320, 568, ResolutionPolicy::SHOW_ALL, 640, 1236, 2, 2, 0, 50}, PlacementCase{"exact fit widened keeps stretching", 800, 960, 320, 480, ResolutionPolicy::EXACT_FIT, 800, 960, 2.5f, 2, 0, 0}, PlacementCase{"window at half zoom", 640, 1136, 320, 568, ResolutionPolicy::SHOW_ALL, 320, 568, 1, 1, 0, 0}, PlacementCase{"half zoom with side borders", 720, 1136, 320, 568, ResolutionPolicy::SHOW_ALL, 360, 568, 1, 1, 20, 0}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
