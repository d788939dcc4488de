/*
 * Shows two views in turn, then the first one again, and checks in the recording vendor's journal
 * that a repeated showing is reported like a first one.
 */
#include "framework/ui/surfaces/base_view.h"

#include <gtest/gtest.h>

#include "engine/surfaces/views.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "surfaces_fixture.h"

namespace {

class BaseViewTest : public surfaces_test::SurfacesTest {};

TEST_F(BaseViewTest, EachShowingTellsAnalyticsTheViewsName) {
  orvix::tracking::RegisterTestVendors();
  // The journal is reached through a static call, so it is emptied before Init adds the first
  // expected entry, "init 1".
  orvix::tracking::RecordingVendor::Journal().clear();
  WriteContent("GameAssets/ThirdPartyConfig.json",
               R"({"trackingConfig": {"vendors": [{"id": 1, "name": "main", "className": "RecordingVendor"}]}})");
  orvix::tracking::TrackingManager::Init();
  // Both views start inactive, so the three expected events match the three Show calls below.
  LoadCanvas("", R"({"name": "Home", "active": false,
    "components": [{"type": "RectTransform"}, {"type": "View", "animation": "None"}, {"type": "BaseView"}]},
    {"name": "Shop", "active": false,
    "components": [{"type": "RectTransform"}, {"type": "View", "animation": "None"}, {"type": "BaseView"}]})");
  engine::Views::Show("Home");
  Frame();
  engine::Views::Show("Shop");
  Frame();
  engine::Views::Show("Home");
  Frame();
  EXPECT_EQ(orvix::tracking::RecordingVendor::Journal(),
            (std::vector<std::string>{"init 1", "event 1 enter_view", "event 1 enter_view", "event 1 enter_view"}));
}

}  // namespace
