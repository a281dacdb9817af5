/*
 * Builds a small list from a YAML template and checks that SetScrollBarSize brings the scrollbar's
 * written size of 0.6 down to zero.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/scene/transform.h"
#include "engine/ui/scrollbar.h"
#include "hub/components/hub_components.h"
#include "support/world_fixture.h"

namespace {

using SetScrollBarSizeTest = WorldFixture;

TEST_F(SetScrollBarSizeTest, TheHandleShrinksToNothingOnceTheScreenIsUp) {
    RegisterTypes();
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(R"(
name: List
rect: {}
components: {SetScrollBarSize: {scrollbar: Bar}}
children:
  - name: Bar
    rect: {}
    components: {Scrollbar: {m_handleRect: Bar/Handle, m_size: 0.6, m_direction: BottomToTop}}
    children: [{name: Handle, rect: {}}]
)",
                                   "list.template.yaml");
    const auto list = Instantiate(source);
    const auto bar = list->Find("Bar")->Get<Scrollbar>();
    EXPECT_FLOAT_EQ(bar->size(), 0.6f);
    // Instantiating alone leaves the size as written; the change comes with the first step.
    Step();
    EXPECT_EQ(bar->size(), 0);
    const auto handle = list->Find("Bar/Handle")->rect();
    // The bar runs vertically, so equal lower and upper y anchors mean the handle covers no part
    // of its height.
    EXPECT_EQ(handle->anchorMin().y, handle->anchorMax().y);
}

}  // namespace
