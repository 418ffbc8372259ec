/*
 * Exercises the SDL backend's link check, link opener, clipboard and haptics against a
 * RecordingLog, so that each test can count and search what was logged. The link tests go from the
 * bare check to SdlLinks, whose opener is a lambda, so nothing is launched. The clipboard tests
 * depend on whether SDL's video subsystem is up: one starts it and shuts it down again, the other
 * requires it to be down.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "backends/sdl/link_policy.h"
#include "backends/sdl/sdl_services.h"
#include "sdl/recording_log.h"

namespace lq::sdl {
namespace {

using test::RecordingLog;

struct LinkCase {
  const char* url;
  LinkVerdict verdict;
};

TEST(CheckLink, OpensOnlyWebMailAndStoreLinks) {
  const LinkCase cases[] = {
      {"https://example.org/faq", LinkVerdict::Allowed},
      {"http://example.org", LinkVerdict::Allowed},
      {"HTTPS://EXAMPLE.ORG/datapolicy", LinkVerdict::Allowed},
      {"mailto:someone@example.org?subject=Feedback", LinkVerdict::Allowed},
      {"market://details?id=org.example.game", LinkVerdict::Allowed},
      {"file:///etc/passwd", LinkVerdict::Rejected},
      {"javascript:alert(1)", LinkVerdict::Rejected},
      {"/usr/bin/xterm", LinkVerdict::Rejected},
      {"-e xterm", LinkVerdict::Rejected},
      {"ftp://example.org", LinkVerdict::Rejected},
      {"https:example.org", LinkVerdict::Rejected},
      {"https://", LinkVerdict::Rejected},
      {"https:///etc/passwd", LinkVerdict::Rejected},
      {"mailto:", LinkVerdict::Rejected},
      {"https://example.org/a b", LinkVerdict::Rejected},
      {"https://example.org/\n; rm -rf ~", LinkVerdict::Rejected},
      {"https://example.org/\x01", LinkVerdict::Rejected},
      {"https://example.org/\xFF", LinkVerdict::Rejected},
      {"", LinkVerdict::Rejected},
      {":https://example.org", LinkVerdict::Rejected},
      {"httpsx://example.org", LinkVerdict::Rejected},
  };
  for (const auto& c : cases) {
    const LinkCheck check = checkLink(c.url);
    EXPECT_EQ(check.verdict, c.verdict) << c.url;
    // Holds both ways: a rejection must give a reason, and an allowed link must leave it empty.
    EXPECT_EQ(check.reason.empty(), c.verdict == LinkVerdict::Allowed) << c.url;
  }
  // 20 characters plus 3000 make 3020, all of them ordinary, so only the length can cause this
  // rejection.
  EXPECT_EQ(checkLink("https://example.org/" + std::string(3000, 'a')).verdict,
            LinkVerdict::Rejected);
}

TEST(SdlLinks, HandsAllowedLinksToTheOpenerAndRefusesTheRest) {
  RecordingLog log;
  std::vector<std::string> opened;
  SdlLinks links(log, [&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  links.open("https://example.org/faq");
  links.open("file:///etc/passwd");
  links.open("sh -c reboot");
  // Comparing the whole list also proves that the two refused links never reached the opener.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/faq"});
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("link not opened"), std::string::npos);
  EXPECT_NE(log.errors[0].find("'file'"), std::string::npos);
}

TEST(SdlLinks, AFailingOpenerIsLogged) {
  RecordingLog log;
  // The link itself passes the check, so the single error must come from the opener returning
  // false.
  SdlLinks links(log, [](const std::string&) { return false; });
  links.open("https://example.org");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("could not open link https://example.org"), std::string::npos);
}

TEST(ClipboardText, CleansWhatSdlCannotCarry) {
  struct Case {
    std::string in;
    std::string out;
    TextChange change;
  };
  // The byte FF never occurs in UTF-8 and becomes U+FFFD (EF BF BD), while a NUL, which would end
  // a C string early, is dropped. The explicit length 3 keeps that NUL in the input; the bare
  // literal would stop at "a".
  const Case cases[] = {
      {"Be kind - Someone", "Be kind - Someone", TextChange::Unchanged},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", TextChange::Unchanged},
      {"bad\xFFtext", "bad\xEF\xBF\xBDtext", TextChange::Cleaned},
      {std::string("a\0b", 3), "ab", TextChange::Cleaned},
      {"", "", TextChange::Unchanged},
  };
  for (const auto& c : cases) {
    TextChange change = TextChange::Unchanged;
    EXPECT_EQ(clipboardText(c.in, change), c.out);
    EXPECT_EQ(change, c.change);
  }
}

TEST(SdlClipboard, RoundTripsThroughSdl) {
  // Must come before the init, which is when SDL picks its video driver; the dummy one needs no
  // display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // The inner scope destroys the clipboard before the video subsystem is shut down.
    RecordingLog log;
    SdlClipboard clipboard(log);
    clipboard.setText("Patience is light - A teacher");
    EXPECT_EQ(clipboard.text(), "Patience is light - A teacher");
    clipboard.setText("\xC3\xA9\xFF");
    EXPECT_EQ(clipboard.text(), "\xC3\xA9\xEF\xBF\xBD");
    EXPECT_EQ(log.errors.size(), 1u);
    // Empty until the callback runs, so the check after copy() also proves that the answer arrived
    // before copy() returned.
    std::optional<CopyResult> answer;
    clipboard.copy("Be still - Psalm 46:10", [&](CopyResult r) { answer = r; });
    EXPECT_EQ(answer, CopyResult::Copied);
    EXPECT_EQ(clipboard.text(), "Be still - Psalm 46:10");
  }
  // Balances the init above, so that the next test finds video down. The checks in the block are
  // EXPECTs, which carry on after a failure, so this line is still reached.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlClipboard, WithoutVideoTheTextStaysInTheGame) {
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  RecordingLog log;
  SdlClipboard clipboard(log);
  clipboard.setText("kept");
  clipboard.setText("kept again");
  EXPECT_EQ(clipboard.text(), "kept again");
  EXPECT_EQ(log.errors.size(), 1u);  // said once
  std::optional<CopyResult> answer;
  clipboard.copy("copied in the game only", [&](CopyResult r) { answer = r; });
  // Refused concerns the system clipboard only: the text is still kept and read back below.
  EXPECT_EQ(answer, CopyResult::Refused) << "the player is told the system did not take it";
  EXPECT_EQ(clipboard.text(), "copied in the game only");
}

TEST(SdlHaptics, VibrationIsLogged) {
  RecordingLog log;
  SdlHaptics haptics(log);
  haptics.vibrate();
  ASSERT_EQ(log.infos.size(), 1u);
  EXPECT_NE(log.infos[0].find("vibrate"), std::string::npos);
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace lq::sdl
