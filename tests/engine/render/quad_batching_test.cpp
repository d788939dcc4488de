/*
 * Checks the bookkeeping that needs no window: how a CanvasList groups quads into batches and
 * tracks mask depth, and how a SlotTable hands out ids. Texture ids are bare numbers here, as the
 * tests inspect recorded geometry and draw nothing. A quad takes four vertices and six indices,
 * which the expected counts and offsets build on.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas_list.h"
#include "engine/render/slot_table.h"
#include "logged_errors.h"

namespace engine {
namespace {

void AddPicture(CanvasList& canvas, std::uint32_t texture) { canvas.AddQuad({.texture = TextureId{texture}}); }

TEST(QuadBatching, PicturesShareABatchUntilItRunsOutOfTextureSlots) {
  CanvasList canvas;
  // Textures 1 to 4 fill the first batch's slots over six quads. Texture 5 needs a fifth, so it
  // opens a second batch, where texture 1 gets slot 1.
  for (std::uint32_t texture : {1u, 2u, 1u, 3u, 4u, 2u, 5u, 1u}) AddPicture(canvas, texture);
  canvas.AddQuad({});  // plain colour needs no slot
  const auto& batches = canvas.Geometry().Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].textureCount, 4);
  EXPECT_EQ(batches[0].indexCount, 6u * 6);
  EXPECT_EQ(batches[1].textures[0], TextureId{5});
  EXPECT_EQ(batches[1].textures[1], TextureId{1});
  EXPECT_EQ(batches[1].indexCount, 3u * 6);
  // Each vertex names its slot in its own batch.
  EXPECT_EQ(canvas.Geometry().Vertices()[7 * 4].params.x, 1);
  EXPECT_EQ(canvas.Geometry().Vertices()[8 * 4].params.x, kNoTexture);
}

TEST(QuadBatching, MasksRaiseTheLevelOfWhatTheyHold) {
  CanvasList canvas;
  AddPicture(canvas, 1);
  canvas.PushRectMask({0, 0}, {10, 10});
  AddPicture(canvas, 1);
  canvas.PushImageMask({.texture = TextureId{2}});
  AddPicture(canvas, 1);
  canvas.PopMask();
  canvas.PopMask();
  AddPicture(canvas, 1);
  const auto& batches = canvas.Geometry().Batches();
  // A push carries the level it starts from, the quads inside it one more, and its pop the same
  // level as the push.
  const std::vector<std::pair<BatchKind, int>> expected{
      {BatchKind::Draw, 0}, {BatchKind::MaskPush, 0}, {BatchKind::Draw, 1},    {BatchKind::MaskPush, 1},
      {BatchKind::Draw, 2}, {BatchKind::MaskPop, 1},  {BatchKind::MaskPop, 0}, {BatchKind::Draw, 0}};
  ASSERT_EQ(batches.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(batches[i].kind, expected[i].first) << i;
    EXPECT_EQ(batches[i].stencilLevel, expected[i].second) << i;
  }
  EXPECT_TRUE(batches[3].alphaTest);
  // A pop reuses its push's shape.
  EXPECT_EQ(batches[5].firstIndex, batches[3].firstIndex);

  // Announced before the pop that logs it.
  testing_support::ExpectLoggedError("without one pushed");
  canvas.PopMask();
}

TEST(SlotTable, AnIdOutlivesNothingItNamed) {
  SlotTable<int> table;
  const std::uint32_t first = table.Add(10);
  const std::uint32_t second = table.Add(20);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(*table.Find(second), 20);
  EXPECT_EQ(table.Remove(first), 10);
  EXPECT_EQ(table.Find(first), nullptr);
  EXPECT_FALSE(table.Remove(first).has_value());
  // Adding after a removal must give a fresh id, or the stale one would reach the new value.
  const std::uint32_t reused = table.Add(30);
  EXPECT_NE(reused, first);
  EXPECT_EQ(table.Find(first), nullptr);
  EXPECT_EQ(*table.Find(reused), 30);
  EXPECT_EQ(table.Find(0), nullptr);
}

}  // namespace
}  // namespace engine
