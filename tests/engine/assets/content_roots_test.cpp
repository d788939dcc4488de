/*
 * Checks the search order of content folders derived from the folder of the binary.
 */
#include "engine/assets/content_roots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using std::filesystem::path;

TEST(ContentRoots, OverlaysComeFirstThenSourceThenBuiltContent) {
  EXPECT_THAT(engine::content::StandardRoots("/build/release/bin", {"/tmp/a", "/tmp/b"}),
              testing::ElementsAre(path("/tmp/a"), path("/tmp/b"), path("/build/release/content"),
                                   path("/build/release/built")));
  // With a trailing slash, path::parent_path would merely strip the slash and stay in bin; the
  // roots still have to be bin's siblings.
  EXPECT_THAT(engine::content::StandardRoots("/build/release/bin/"),
              testing::ElementsAre(path("/build/release/content"), path("/build/release/built")));
}

}  // namespace
