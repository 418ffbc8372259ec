#pragma once
#include <string_view>

// The screen names the flow loads, and the saved sections. The hub is "Sanctum", but
// the section operation stores "sactum" for it; the screen list holds both names.
namespace lq::menus::flow {

inline constexpr std::string_view kTutorial = "StartTutorial";
inline constexpr std::string_view kIntro = "LumenquillIntro";
inline constexpr std::string_view kIntroLower = "lumenquillintro";
inline constexpr std::string_view kHub = "Sanctum";

inline constexpr std::string_view kDawnSection = "dawn";
inline constexpr std::string_view kJourneySection = "journey";
inline constexpr std::string_view kHubSection = "sactum";

}  // namespace lq::menus::flow
