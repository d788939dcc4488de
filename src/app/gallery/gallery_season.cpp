/*
 * Raises the stat that the arena asset names as its requirement, and swaps the visibility of two
 * scene objects that hold the pass's lists.
 */
#include "app/gallery/gallery_season.h"

#include "engine/scene/scene_object.h"
#include "framework/data/features/arena_asset.h"
#include "framework/player/profile/user_data.h"

namespace app {

void GallerySeason::Reflect(engine::TypeInfo<GallerySeason>& type) {
  type.Field("cells", &GallerySeason::cells)
      .Field("rows", &GallerySeason::rows)
      .Method("GrantTokens", &GallerySeason::GrantTokens)
      .Method("ShowCells", &GallerySeason::ShowCells)
      .Method("ShowRows", &GallerySeason::ShowRows);
}

void GallerySeason::GrantTokens(int amount) {
  if (orvix::ArenaAsset* asset = orvix::ArenaAsset::Ins()) {
    // The stat id is read from the asset on each call, so the button follows the pass's data; with
    // no asset nothing is granted.
    orvix::UserData::AddStat(asset->requireStatId, orvix::StatValue(amount));
  }
}

void GallerySeason::ShowCells() {
  // The other list is hidden before this one is shown, so the two are not active together in
  // between; ShowRows mirrors this.
  if (rows) rows->SetActive(false);
  if (cells) cells->SetActive(true);
}

void GallerySeason::ShowRows() {
  if (cells) cells->SetActive(false);
  if (rows) rows->SetActive(true);
}

void RegisterGallerySeasonTypes() { engine::types::Register<GallerySeason>("GallerySeason"); }

}  // namespace app
