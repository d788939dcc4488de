/*
 * Binds the engine's canvas enumerations and classes to the text names they are registered under.
 * RegisterCanvasTypes is the single entry point: it registers the enumerations first, then the
 * record and component types, with the shared bases ahead of the classes that build on them. The
 * strings are separate from the C++ identifiers, so renaming an enumerator or class in code leaves
 * its registered name unchanged until the string is edited too.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/cutout_overlay.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/text_links.h"
#include "engine/canvas/text_list_source.h"
#include "engine/canvas/toggle.h"

namespace engine {
namespace {

// The tables are written by hand, so a new enumerator has no registered name until a pair is added
// here.
void RegisterEnums() {
  RegisterEnum<Alignment>({{"UpperLeft", Alignment::UpperLeft},
                           {"UpperCenter", Alignment::UpperCenter},
                           {"UpperRight", Alignment::UpperRight},
                           {"MiddleLeft", Alignment::MiddleLeft},
                           {"MiddleCenter", Alignment::MiddleCenter},
                           {"MiddleRight", Alignment::MiddleRight},
                           {"LowerLeft", Alignment::LowerLeft},
                           {"LowerCenter", Alignment::LowerCenter},
                           {"LowerRight", Alignment::LowerRight}});
  // Image::Draw branches on these: Sliced needs a sprite with a border and otherwise draws as a
  // plain picture, while Filled draws nothing at an amount of zero.
  RegisterEnum<ImageType>(
      {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
  // Image passes the method on to its filled item untouched, along with the origin, amount and
  // direction.
  RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                            {"Vertical", FillMethod::Vertical},
                            {"Radial90", FillMethod::Radial90},
                            {"Radial180", FillMethod::Radial180},
                            {"Radial360", FillMethod::Radial360}});
  // ContentSizeFitter reads one of these per axis; Unconstrained leaves that axis alone.
  RegisterEnum<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                         {"MinSize", FitMode::MinSize},
                         {"PreferredSize", FitMode::PreferredSize}});
  // The corner decides which way GridLayoutGroup mirrors its columns and rows, and the axis below
  // decides whether consecutive children run along a row or down a column.
  RegisterEnum<GridCorner>({{"UpperLeft", GridCorner::UpperLeft},
                            {"UpperRight", GridCorner::UpperRight},
                            {"LowerLeft", GridCorner::LowerLeft},
                            {"LowerRight", GridCorner::LowerRight}});
  RegisterEnum<GridAxis>({{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  // With Flexible, GridLayoutGroup ignores constraintCount and derives its counts from the space
  // or the number of children.
  RegisterEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                {"FixedRowCount", GridConstraint::FixedRowCount}});
  RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                              {"Elastic", MovementType::Elastic},
                              {"Clamped", MovementType::Clamped}});
  RegisterEnum<Transition>(
      {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
}

}  // namespace

// When adding a class, place it after the base its Reflect names: ContentSizeFitter follows
// Component, GridLayoutGroup follows LayoutGroup, and Image and CutoutOverlay follow Graphic.
void RegisterCanvasTypes() {
  RegisterEnums();
  types::Register<RectPadding>("RectPadding");
  types::Register<Component>("Component");
  types::Register<RectTransform>("RectTransform");
  types::Register<Canvas>("Canvas");
  types::Register<CanvasGroup>("CanvasGroup");
  types::Register<LayoutElement>("LayoutElement");
  types::Register<LayoutGroup>("LayoutGroup");
  types::Register<LinearLayoutGroup>("LinearLayoutGroup");
  types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  types::Register<GridLayoutGroup>("GridLayoutGroup");
  types::Register<ContentSizeFitter>("ContentSizeFitter");
  // Graphic has a pure virtual Draw, so no object can hold a bare one; it is here as the base that
  // carries color and raycastTarget for its subclasses.
  types::Register<Graphic>("Graphic");
  types::Register<Image>("Image");
  types::Register<Text>("Text");
  types::Register<CutoutOverlay>("CutoutOverlay");
  types::Register<Mask>("Mask");
  types::Register<RectMask>("RectMask");
  types::Register<Selectable>("Selectable");
  types::Register<Button>("Button");
  types::Register<Toggle>("Toggle");
  types::Register<ScrollView>("ScrollView");
  types::Register<RecyclingList>("RecyclingList");
  types::Register<TextListSource>("TextListSource");
  types::Register<LocalizedText>("LocalizedText");
  types::Register<TextField>("TextField");
  types::Register<TextLinks>("TextLinks");
}

}  // namespace engine
