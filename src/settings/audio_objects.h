#pragma once
#include <string>

#include "platform/object.h"
#include "settings/fx.h"
#include "settings/music.h"

// Builders for the sound objects every screen carries, so screens wire them one way.
namespace lq::settings {

inline constexpr const char* kMusicPlayerName = "MusicPlayer";
inline constexpr const char* kFxPlayerName = "FxPlayer";
inline constexpr const char* kMusicButtonName = "MusicButton";
inline constexpr const char* kFxButtonName = "FxButton";
inline constexpr const char* kClickPlayerName = "ClickPlayer";

// A music player looping `track`.
musicScript& addMusicPlayer(ScreenObject& parent, std::string track);
fxScript& addEffectsPlayer(ScreenObject& parent);
// The click that sounds whatever the effects setting says (fxSound), on its own source.
fxSound& addClickPlayer(ScreenObject& parent);
// Buttons with a picture that shows the state.
musicButton& addMusicButton(ScreenObject& parent, Rect rect);
fxButton& addEffectsButton(ScreenObject& parent, Rect rect);

}  // namespace lq::settings
