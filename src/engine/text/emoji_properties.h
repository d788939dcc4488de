#pragma once

namespace engine {

// Code points drawn as colour pictures unless a text variation selector follows.
bool HasEmojiPresentation(char32_t cp);
// Code points that change how the one before them looks (selectors, joiners, skin tones, keycaps, tags,
// combining marks): they stay in the font of that one so the pair shapes as one cluster.
bool ExtendsCluster(char32_t cp);
// Code points that, following another, ask for the colour form of the one before it.
bool RequestsEmojiForm(char32_t next);
bool RequestsTextForm(char32_t next);

}  // namespace engine
